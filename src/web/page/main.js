// Loads the calculator once the window written into the page has painted, and hands it
// the document's events; everything else is done by the compiled program. The program's
// script and its WebAssembly are fetched together, the latter through a preload that
// the program's own fetch then takes (same URL, same credentials mode): nothing the
// first paint waits for, not even the network's bandwidth.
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
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
};

requestAnimationFrame(() => setTimeout(() => {
  const wasm = Object.assign(document.createElement('link'), {
    rel: 'preload', href: 'machcalc.wasm', as: 'fetch', type: 'application/wasm', crossOrigin: 'anonymous'});
  const program = Object.assign(document.createElement('script'), {src: 'machcalc.js'});
  // A start that fails (the written window could not be taken over) leaves that module
  // unusable: a fresh one builds the window instead.
  program.addEventListener('load', () => createMachcalc().then((machcalc) => {
    try {
      run(machcalc, (m) => m.start());
    } catch (error) {
      console.error('machcalc: taking the written window over failed, building it afresh:', error);
      createMachcalc().then((fresh) => run(fresh, (m) => m.startBuilt()));
    }
  }));
  document.head.append(wasm, program);
}));
