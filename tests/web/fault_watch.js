// Put first into every page the tests' server sends, before the page's own scripts:
// records what the page must never do (a Content-Security-Policy violation, an uncaught
// error or rejection, a resource that failed to load, an error on the console) where
// the tests read it, in any browser.
'use strict';
window.__pageFaults = [];
{
  const record = (kind, text) => window.__pageFaults.push(kind + ': ' + text);
  document.addEventListener('securitypolicyviolation', (e) =>
    record('CSP violation', e.violatedDirective + ' blocked ' + e.blockedURI));
  // Caught on the way down, where a script or picture that failed to load reports too.
  window.addEventListener('error', (e) => {
    if (e.target !== window) return record('failed to load', e.target.src || e.target.href || e.target.localName);
    record('uncaught error', (e.error && e.error.stack) || e.message);
  }, true);
  window.addEventListener('unhandledrejection', (e) =>
    record('unhandled rejection', (e.reason && e.reason.stack) || String(e.reason)));
  const error = console.error;
  console.error = (...args) => {
    record('console error', args.map((a) => (a && a.stack) || String(a)).join(' '));
    error.apply(console, args);
  };
}
