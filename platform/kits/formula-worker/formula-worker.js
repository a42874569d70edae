'use strict';
// Velmo's formula typesetter: one long-lived process that reads JSON requests, one per line, on
// stdin and answers each with one JSON line on stdout.
//   {"id":1,"op":"svg","latex":"x^2","em":20,"width":400,"lineSpace":3.33,"inset":1,"maxSide":16384}
//     -> {"id":1,"ok":true,"width":W,"height":H,"svg":"...","main":"...","pieces":[{"clip":[x,y,w,h],"svg":"..."}]}
//   {"id":2,"op":"mathml","latex":"x^2","display":true} -> {"id":2,"ok":true,"mathml":"<math display=\"block\" ...>"}
//   {"id":3,"op":"omml","mathml":"<math ...>"} -> {"id":3,"ok":true,"omml":"<m:oMath ...>"}
//   any failure -> {"id":n,"ok":false,"error":"..."}
// "svg" is the whole picture; "main" and "pieces" are the same picture for painters without
// nested <svg> viewports (Qt SVG): "main" without them, each piece one of them, unclipped, to be
// clipped to "clip" (in the picture's viewBox units) by the caller.

const readline = require('readline');
const {mathjax} = require('mathjax-full/js/mathjax.js');
const {TeX} = require('mathjax-full/js/input/tex.js');
const {SVG} = require('mathjax-full/js/output/svg.js');
const {SVGmtable} = require('mathjax-full/js/output/svg/Wrappers/mtable.js');
const {liteAdaptor} = require('mathjax-full/js/adaptors/liteAdaptor.js');
const {RegisterHTMLHandler} = require('mathjax-full/js/handlers/html.js');
const {AllPackages} = require('mathjax-full/js/input/tex/AllPackages.js');
const {STATE} = require('mathjax-full/js/core/MathItem.js');
const {SerializedMmlVisitor} = require('mathjax-full/js/core/MmlTree/SerializedMmlVisitor.js');

// Errors must fail the formula instead of being typeset in red; "html" would let a formula
// carry styles and links; "require" and "autoload" load files at run time.
const LEFT_OUT = new Set(['noerrors', 'noundefined', 'html', 'require', 'autoload']);

// Equation tags would widen the picture to its container ("100%" wide, nested viewports without
// a size): the formula is typeset without them.
SVGmtable.prototype.handleLabels = function () {};
const origCreateRoot = SVG.prototype.createRoot;
SVG.prototype.createRoot = function (wrapper) {
  const get = wrapper.getOuterBBox;
  wrapper.getOuterBBox = function (...args) {
    const box = get.apply(this, args);
    box.pwidth = '';
    return box;
  };
  try {
    return origCreateRoot.call(this, wrapper);
  } finally {
    delete wrapper.getOuterBBox;
  }
};

const adaptor = liteAdaptor();
RegisterHTMLHandler(adaptor);
const tex = new TeX({
  packages: AllPackages.filter((p) => !LEFT_OUT.has(p)),
  // Recognised formulas run long: the default 5 KiB expansion buffer rejects them.
  maxBuffer: 1 << 20,
  maxMacros: 10000,
  formatError: (jax, err) => {
    throw err;
  },
});
const svgOut = new SVG({fontCache: 'none'});
const doc = mathjax.document('', {InputJax: tex, OutputJax: svgOut});
const mmlVisitor = new SerializedMmlVisitor();

function elements(node, out = []) {
  for (const child of adaptor.childNodes(node)) {
    if (adaptor.kind(child) === '#text' || adaptor.kind(child) === '#comment') continue;
    out.push(child);
    elements(child, out);
  }
  return out;
}

function multiply(a, b) {
  return [
    a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
    a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
    a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5],
  ];
}

function parseTransform(text) {
  let m = [1, 0, 0, 1, 0, 0];
  const re = /(\w+)\s*\(([^)]*)\)/g;
  let step;
  while ((step = re.exec(text || '')) !== null) {
    const v = step[2].split(/[\s,]+/).filter((s) => s !== '').map(Number);
    let t = null;
    if (step[1] === 'translate') t = [1, 0, 0, 1, v[0] || 0, v[1] || 0];
    else if (step[1] === 'scale') t = [v[0], 0, 0, v.length > 1 ? v[1] : v[0], 0, 0];
    else if (step[1] === 'matrix' && v.length === 6) t = v;
    if (t) m = multiply(m, t);
  }
  return m;
}

function number(el, name, fallback) {
  const v = parseFloat(adaptor.getAttribute(el, name));
  return Number.isFinite(v) ? v : fallback;
}

// Table rules and frames take their widths from MathJax's style sheet, which a lone SVG lacks.
function inlineSheetStyles(root) {
  for (const el of elements(root)) {
    const kind = adaptor.kind(el);
    if (kind === 'rect' && adaptor.getAttribute(el, 'data-bgcolor') && adaptor.getAttribute(el, 'fill') === 'black' &&
        adaptor.getAttribute(adaptor.parent(el), 'data-mml-node') === 'mspace') {
      // An uncoloured \rule is drawn in the text colour, like every glyph beside it.
      adaptor.setAttribute(el, 'fill', 'currentColor');
    } else if (kind === 'path' && adaptor.getAttribute(el, 'data-c') && !adaptor.getAttribute(el, 'stroke-width')) {
      adaptor.setAttribute(el, 'stroke-width', '3');
    } else if ((kind === 'line' && adaptor.getAttribute(el, 'data-line')) ||
               (kind === 'rect' && adaptor.getAttribute(el, 'data-frame'))) {
      const thick = adaptor.getAttribute(el, 'stroke-thickness');
      adaptor.setAttribute(el, 'stroke-width', thick || '70');
      adaptor.removeAttribute(el, 'stroke-thickness');
      adaptor.setAttribute(el, 'fill', 'none');
      const cls = adaptor.getAttribute(el, 'class') || '';
      if (cls.includes('mjx-dashed')) adaptor.setAttribute(el, 'stroke-dasharray', '140');
      if (cls.includes('mjx-dotted')) {
        adaptor.setAttribute(el, 'stroke-linecap', 'round');
        adaptor.setAttribute(el, 'stroke-dasharray', '0,140');
      }
    }
  }
}

function typeset(req) {
  const em = Number(req.em);
  const inset = Math.max(0, Number(req.inset) || 0);
  if (!(em > 0 && em < 1000)) throw new Error('bad text size');
  const container = doc.convert(String(req.latex), {
    display: true, em, ex: em / 2, containerWidth: Number(req.width) || 80 * em,
  });
  const root = adaptor.firstChild(container);
  inlineSheetStyles(root);

  const vb = (adaptor.getAttribute(root, 'viewBox') || '').split(/[\s,]+/).map(Number);
  if (vb.length !== 4 || !vb.every(Number.isFinite)) throw new Error('no picture size');
  const k = 1000 / em; // viewBox units per pixel
  const width = Math.ceil(vb[2] / k + 2 * inset - 1e-6);
  const height = Math.ceil(vb[3] / k + 2 * inset - 1e-6);
  const maxSide = Number(req.maxSide) || 16384;
  if (width > maxSide || height > maxSide) throw new Error('formula too large');
  for (const a of ['style', 'role', 'focusable']) adaptor.removeAttribute(root, a);
  adaptor.setAttribute(root, 'width', String(width));
  adaptor.setAttribute(root, 'height', String(height));
  adaptor.setAttribute(root, 'viewBox', [vb[0] - inset * k, vb[1] - inset * k, width * k, height * k].join(' '));
  const whole = adaptor.outerHTML(root);

  // Nested viewports, outermost first, with the transform from their parent to the root.
  const pieces = [];
  const nested = [];
  (function walk(node, m) {
    for (const child of adaptor.childNodes(node)) {
      if (adaptor.kind(child) === '#text' || adaptor.kind(child) === '#comment') continue;
      if (adaptor.kind(child) === 'svg') {
        nested.push({el: child, m});
        continue;
      }
      walk(child, multiply(m, parseTransform(adaptor.getAttribute(child, 'transform'))));
    }
  })(root, [1, 0, 0, 1, 0, 0]);
  const rootGroup = adaptor.firstChild(root);
  for (const {el, m} of nested) {
    const x = number(el, 'x', 0);
    const y = number(el, 'y', 0);
    const w = number(el, 'width', NaN);
    const h = number(el, 'height', NaN);
    let inner = [1, 0, 0, 1, x, y];
    const box = (adaptor.getAttribute(el, 'viewBox') || '').split(/[\s,]+/).map(Number);
    if (box.length === 4 && box.every(Number.isFinite) && box[2] > 0 && box[3] > 0 && w > 0 && h > 0) {
      inner = multiply(inner, [w / box[2], 0, 0, h / box[3], -box[0] * w / box[2], -box[1] * h / box[3]]);
    }
    const p1 = [m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]];
    const p2 = [m[0] * (x + w) + m[2] * (y + h) + m[4], m[1] * (x + w) + m[3] * (y + h) + m[5]];
    const clip = Number.isFinite(w) && Number.isFinite(h)
      ? [Math.min(p1[0], p2[0]), Math.min(p1[1], p2[1]), Math.abs(p2[0] - p1[0]), Math.abs(p2[1] - p1[1])]
      : null;
    const body = adaptor.childNodes(el).map((c) => adaptor.outerHTML(c)).join('');
    const attrs = ['stroke', 'fill', 'stroke-width']
      .map((a) => `${a}="${adaptor.getAttribute(rootGroup, a)}"`).join(' ');
    const open = whole.slice(0, whole.indexOf('>') + 1);
    pieces.push({
      clip,
      svg: `${open}<g ${attrs} transform="matrix(${m.join(' ')})"><g transform="matrix(${inner.join(' ')})">${body}</g></g></svg>`,
    });
  }
  for (const {el} of nested) adaptor.remove(el);
  return {width, height, svg: whole, main: adaptor.outerHTML(root), pieces};
}

function toMathML(req) {
  const display = req.display !== false;
  const node = doc.convert(String(req.latex), {display, end: STATE.CONVERT});
  // Said either way: a reader's default for a bare <math> is inline.
  node.attributes.set('display', display ? 'block' : 'inline');
  return mmlVisitor.visitTree(node);
}

// mathml2omml is an ES module: loaded by import(), which every Node.js we run on has, at the
// first Office Math request only (it would otherwise delay every first formula).
let mml2omml = null;
let ommlLoading = null;
function loadOmml() {
  if (!ommlLoading) {
    ommlLoading = import('mathml2omml').then((m) => {
      mml2omml = m.mml2omml;
    }, () => {});
  }
  return ommlLoading;
}

function toOmml(req) {
  if (!mml2omml) throw new Error('the Office Math converter is not installed');
  const mathml = String(req.mathml);
  if (!/^\s*<math[\s>]/.test(mathml)) throw new Error('not MathML');
  const omml = mml2omml(mathml);
  // It answers anything it cannot read with a text that is no Office Math at all.
  if (typeof omml !== 'string' || !omml.startsWith('<m:oMath')) throw new Error('no Office Math');
  return omml;
}

function answer(obj) {
  process.stdout.write(JSON.stringify(obj) + '\n');
}

function handle(line) {
  let req = null;
  try {
    req = JSON.parse(line);
    if (req.op === 'svg') answer({id: req.id, ok: true, ...typeset(req)});
    else if (req.op === 'mathml') answer({id: req.id, ok: true, mathml: toMathML(req)});
    else if (req.op === 'omml') answer({id: req.id, ok: true, omml: toOmml(req)});
    else answer({id: req.id, ok: false, error: 'unknown request'});
  } catch (err) {
    answer({id: req && req.id, ok: false, error: String((err && err.message) || err)});
  }
}

// Requests are answered in the order they came, also while the converter module loads.
const waiting = [];
let pumping = false;
async function pump() {
  if (pumping) return;
  pumping = true;
  while (waiting.length) {
    const line = waiting.shift();
    if (!mml2omml && /"op"\s*:\s*"omml"/.test(line)) await loadOmml();
    handle(line);
  }
  pumping = false;
}

const lines = readline.createInterface({input: process.stdin, crlfDelay: Infinity});
lines.on('line', (line) => {
  waiting.push(line);
  pump();
});
lines.on('close', () => {
  const end = () => (pumping || waiting.length ? setImmediate(end) : process.exit(0));
  end();
});
answer({ready: true});
