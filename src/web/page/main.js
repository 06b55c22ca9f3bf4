// Loads the calculator and hands it the document's events; everything else, the
// window's elements included, is done by the compiled program.
'use strict';
createMachcalc().then((machcalc) => {
  machcalc.start();
  const forward = (event) => machcalc.handleEvent(event);
  for (const type of ['click', 'keydown', 'beforeinput', 'input', 'compositionend', 'focusin', 'focusout']) {
    document.addEventListener(type, forward);
  }
  // A dialog's close event does not bubble: it is caught on its way down.
  document.addEventListener('close', forward, true);
  window.addEventListener('resize', forward);
  window.addEventListener('hashchange', forward);
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
});
