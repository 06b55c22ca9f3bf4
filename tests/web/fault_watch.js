// Put first into every page the tests' server sends, before the page's own scripts:
// records what the page must never do (a Content-Security-Policy violation, an uncaught
// error or rejection, a resource that failed to load, an error on the console) where
// the tests read it, in any browser.
'use strict';
window.__pageFaults = [];
{
  const record = (kind, text) => window.__pageFaults.push(kind + ': ' + text);
  // An error with its message and its stack: Chromium's stack begins with the message,
  // Firefox's and WebKit's do not.
  const described = (value) => {
    if (!(value && value.stack)) return String(value);
    const head = String(value);
    return value.stack.startsWith(head) ? value.stack : head + '\n' + value.stack;
  };
  document.addEventListener('securitypolicyviolation', (e) =>
    record('CSP violation', e.violatedDirective + ' blocked ' + e.blockedURI));
  // Caught on the way down, where a script or picture that failed to load reports too.
  window.addEventListener('error', (e) => {
    if (e.target !== window) return record('failed to load', e.target.src || e.target.href || e.target.localName);
    record('uncaught error', e.error ? described(e.error) : e.message);
  }, true);
  window.addEventListener('unhandledrejection', (e) =>
    record('unhandled rejection', described(e.reason)));
  const error = console.error;
  console.error = (...args) => {
    record('console error', args.map(described).join(' '));
    error.apply(console, args);
  };
}
