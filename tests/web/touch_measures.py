"""What the touch layout promises a finger, measured in the document as it stands: the
findings are lines that say what falls short, none when all is well.

- every interactive target that shows (in the open dialog alone while one is open) has a
  hit area of at least 48 x 48 CSS pixels, a radio button's being its whole option, and
  no two hit areas overlap;
- text as seen (its font size times any scaling) is at least 16 px in a box and 14 px
  elsewhere; a picture's drawn text is no text here;
- the page does not scroll sideways, every target lies within the page's width, and an
  open dialog lies within the viewport.
"""

TARGET = 48
BOX_TEXT = 16
TEXT = 14

_MEASURE = """
const [target, boxText, text] = arguments;
const findings = [];
const width = document.documentElement.clientWidth, height = window.innerHeight;
const dialog = document.querySelector('dialog[open]');
const scope = dialog || document.body;
const shows = e => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
const name = e => e.getAttribute('data-name') || e.getAttribute('aria-label') ||
                  e.textContent.trim().slice(0, 12) || e.tagName;
const scale = e => e.offsetWidth ? e.getBoundingClientRect().width / e.offsetWidth : 1;

const areas = [...scope.querySelectorAll('input, textarea, button, select, [role=option]')]
  .filter(shows).map(e => e.type === 'radio' ? e.closest('label') : e);
for (const e of areas) {
  const r = e.getBoundingClientRect();
  if (r.width < target - 0.5 || r.height < target - 0.5)
    findings.push(`target ${name(e)} is ${Math.round(r.width)} x ${Math.round(r.height)}`);
  if (r.left < -0.5 || r.right > width + 0.5)
    findings.push(`target ${name(e)} lies outside the width: ${Math.round(r.left)} to ${Math.round(r.right)}`);
}
for (let i = 0; i < areas.length; ++i)
  for (let j = i + 1; j < areas.length; ++j) {
    const a = areas[i].getBoundingClientRect(), b = areas[j].getBoundingClientRect();
    if (Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
        Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5)
      findings.push(`targets ${name(areas[i])} and ${name(areas[j])} overlap`);
  }

const seen = e => parseFloat(getComputedStyle(e).fontSize) * scale(e);
for (const e of scope.querySelectorAll('input:not([type=radio]), textarea'))
  if (shows(e) && seen(e) < boxText - 0.01) findings.push(`box ${name(e)} text is ${seen(e)} px`);
const walker = document.createTreeWalker(scope, NodeFilter.SHOW_TEXT);
for (let node = walker.nextNode(); node; node = walker.nextNode()) {
  const e = node.parentElement;
  if (!node.textContent.trim() || !shows(e) || e.closest('textarea')) continue;
  if (seen(e) < text - 0.01) findings.push(`text "${node.textContent.trim().slice(0, 12)}" is ${seen(e)} px`);
}
for (const e of scope.querySelectorAll('button'))
  if (shows(e) && seen(e) < text - 0.01) findings.push(`button ${name(e)} text is ${seen(e)} px`);

if (document.documentElement.scrollWidth > width)
  findings.push(`the page scrolls sideways: ${document.documentElement.scrollWidth} > ${width}`);
if (dialog) {
  const r = dialog.getBoundingClientRect();
  if (r.left < -0.5 || r.top < -0.5 || r.right > width + 0.5 || r.bottom > height + 0.5)
    findings.push(`dialog ${name(dialog)} lies outside the viewport: ${[r.left, r.top, r.right, r.bottom].map(Math.round)}`);
}
return findings;
"""

# Whether the element and the compute button of its group (or of its page) lie inside
# the viewport, as [box inside, button inside].
_INSIDE = """
const box = arguments[0], height = window.innerHeight, width = document.documentElement.clientWidth;
let holder = box.parentElement;
while (holder && !holder.querySelector('.button')) holder = holder.parentElement;
const inside = e => { const r = e.getBoundingClientRect();
                      return r.top >= -0.5 && r.bottom <= height + 0.5 && r.left >= -0.5 && r.right <= width + 0.5; };
return [inside(box), holder ? inside(holder.querySelector('.button')) : true];
"""

# Whether the focus is in a box that raises a phone's on-screen keyboard.
_IN_A_BOX = """
const e = document.activeElement;
return !!e && (e.tagName === 'TEXTAREA' || (e.tagName === 'INPUT' && e.type !== 'radio'));
"""


def findings(driver):
    return driver.execute_script(_MEASURE, TARGET, BOX_TEXT, TEXT)


def box_and_button_inside(driver, box):
    return driver.execute_script(_INSIDE, box)


def focus_in_a_box(driver):
    return driver.execute_script(_IN_A_BOX)
