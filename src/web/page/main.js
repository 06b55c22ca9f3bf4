// Loads the calculator once the window written into the page has painted, and hands it
// the document's events; everything else is done by the compiled program. The program's
// script and its WebAssembly are fetched together, the latter compiled here as it
// arrives and handed to the program: nothing the first paint waits for, not even the
// network's bandwidth. (A preload that the program's own fetch took would do in
// Chromium and Firefox, but WebKit fetches a preloaded file a second time.)
'use strict';
const run = (machcalc, start) => {
  start(machcalc);
  const forward = (event) => machcalc.handleEvent(event);
  for (const type of ['click', 'keydown', 'beforeinput', 'input', 'compositionend', 'focusin', 'focusout']) {
    document.addEventListener(type, forward);
  }
  // A dialog's close event does not bubble: it is caught on its way down.
  document.addEventListener('close', forward, true);
  window.addEventListener('resize', forward);
  window.addEventListener('hashchange', forward);
  window.addEventListener('pagehide', forward);
  document.addEventListener('visibilitychange', forward);
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
};

// Shows the page's line of that id about loading the program (none: neither).
const loadState = (id) => {
  for (const line of document.querySelectorAll('.load-state')) line.hidden = line.id !== id;
};
document.getElementById('reload').addEventListener('click', () => location.reload());

requestAnimationFrame(() => setTimeout(() => {
  // A slow network is told apart from a dead one: after a while the page says it is
  // still loading, and a script or WebAssembly that cannot be had says so at once.
  const slow = setTimeout(() => loadState('loading'), 3000);
  const ended = (state) => {
    clearTimeout(slow);
    loadState(state);
  };
  const failed = () => ended('load-failed');
  // Compiled as it arrives where the server sends it as application/wasm; sent as
  // anything else, it is compiled once it has all come.
  const compiled = fetch('machcalc.wasm').then((response) => {
    if (!response.ok) throw new Error('machcalc.wasm: ' + response.status);
    return WebAssembly.compileStreaming(response.clone())
      .catch(() => response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
  });
  compiled.catch(failed);
  // Each module the program creates is an instance of the one compiled WebAssembly.
  const instantiateWasm = (imports, receive) => {
    compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
      .catch(failed);
    return {};
  };
  const program = Object.assign(document.createElement('script'), {src: 'machcalc.js'});
  program.addEventListener('error', failed);
  // A start that fails (the written window could not be taken over) leaves that module
  // unusable: a fresh one builds the window instead.
  program.addEventListener('load', () => createMachcalc({instantiateWasm}).then((machcalc) => {
    try {
      run(machcalc, (m) => m.start());
      ended(null);
    } catch (error) {
      console.error('machcalc: taking the written window over failed, building it afresh:', error);
      createMachcalc({instantiateWasm}).then((fresh) => {
        run(fresh, (m) => m.startBuilt());
        ended(null);
      }).catch(failed);
    }
  }, failed));
  document.head.append(program);
}));
