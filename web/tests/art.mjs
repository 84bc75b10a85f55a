// Reads the game's art (art/stage.json and the symbol files it lists) to find where a named
// clip stands on the stage, so that the browser tests tap the buttons where the art puts them.
//
//   const art = loadArt('art');
//   art.locate('Main/play_btn')   -> { x, y, w, h } in stage units (800 x 480)
//
// A path walks instance names from a symbol: the first part is a symbol id, each further part a
// named child (of the symbol, after its `extends` chain and `replace` are applied). The box is
// the union of what the clip draws (its primitives, SVG box and text fields, its children's too),
// placed by each child's x, y, scaleX and scaleY. Keyframes that move a clip are not followed.
import fs from 'node:fs';
import path from 'node:path';

// JSON with // and /* */ comments (the art's dialect).
export function parseArtJson(text) {
  let out = '';
  let i = 0;
  while (i < text.length) {
    const c = text[i];
    if (c === '"') {
      let j = i + 1;
      while (j < text.length && text[j] !== '"') j += text[j] === '\\' ? 2 : 1;
      out += text.slice(i, j + 1);
      i = j + 1;
    } else if (c === '/' && text[i + 1] === '/') {
      while (i < text.length && text[i] !== '\n') i++;
    } else if (c === '/' && text[i + 1] === '*') {
      const end = text.indexOf('*/', i + 2);
      i = end < 0 ? text.length : end + 2;
    } else {
      out += c;
      i++;
    }
  }
  return JSON.parse(out);
}

const empty = () => ({ x0: Infinity, y0: Infinity, x1: -Infinity, y1: -Infinity });
const isEmpty = (b) => !(b.x1 >= b.x0 && b.y1 >= b.y0);
function grow(b, x, y) {
  b.x0 = Math.min(b.x0, x);
  b.y0 = Math.min(b.y0, y);
  b.x1 = Math.max(b.x1, x);
  b.y1 = Math.max(b.y1, y);
}
function growBox(b, o) {
  if (isEmpty(o)) return;
  grow(b, o.x0, o.y0);
  grow(b, o.x1, o.y1);
}

// The box of one drawing primitive (strokes not counted).
function primitiveBox(p) {
  const b = empty();
  const corners = (x0, y0, x1, y1) => {
    grow(b, x0, y0);
    grow(b, x1, y1);
  };
  if (p.rect) corners(p.rect[0], p.rect[1], p.rect[0] + p.rect[2], p.rect[1] + p.rect[3]);
  if (p.ellipse) {
    const [cx, cy, rx, ry] = p.ellipse;
    corners(cx - rx, cy - ry, cx + rx, cy + ry);
  }
  if (p.circle) {
    const [cx, cy, r] = p.circle;
    corners(cx - r, cy - r, cx + r, cy + r);
  }
  if (p.line) corners(...p.line);
  if (p.polygon) for (const [x, y] of p.polygon) grow(b, x, y);
  if (typeof p.text === 'string') {
    const x = p.x || 0;
    const y = p.y || 0;
    corners(x, y, x + (p.w || 0), y + (p.h || 0));
  }
  if (typeof p.path === 'string') {
    // Good enough for a box: the coordinate pairs of the path data (arcs' radii included).
    const nums = (p.path.match(/-?\d*\.?\d+(?:e-?\d+)?/gi) || []).map(Number);
    for (let k = 0; k + 1 < nums.length; k += 2) grow(b, nums[k], nums[k + 1]);
  }
  return b;
}

export function loadArt(artDir) {
  const stage = parseArtJson(fs.readFileSync(path.join(artDir, 'stage.json'), 'utf8'));
  const symbols = new Map();
  const fileOf = new Map();
  for (const file of stage.files) {
    const doc = parseArtJson(fs.readFileSync(path.join(artDir, file), 'utf8'));
    for (const [id, sym] of Object.entries(doc.symbols || {})) {
      symbols.set(id, sym);
      fileOf.set(id, file);
    }
  }

  // A symbol with its `extends` chain applied: its children (with `replace` done).
  const resolved = new Map();
  function resolve(id, seen = new Set()) {
    if (resolved.has(id)) return resolved.get(id);
    const sym = symbols.get(id);
    if (!sym) throw new Error(`the art has no symbol ${id}`);
    if (seen.has(id)) throw new Error(`the art's symbol ${id} extends itself`);
    seen.add(id);
    let children = [];
    let own = sym;
    if (sym.extends) {
      const base = resolve(sym.extends, seen);
      const replace = sym.replace || {};
      children = base.children.map((c) => (c.name && replace[c.name] ? { ...c, symbol: replace[c.name] } : c));
      const ownDrawing = sym.draw || sym.svg || sym.text;
      own = { ...sym, ...(ownDrawing ? {} : { draw: base.own.draw, svg: base.own.svg, text: base.own.text, box: base.own.box }) };
      for (const c of sym.children || []) {
        const at = c.before ? children.findIndex((k) => k.name === c.before) : -1;
        if (at < 0) children.push(c);
        else children.splice(at, 0, c);
      }
    } else {
      children = sym.children || [];
    }
    const r = { id, own, children, file: fileOf.get(id) };
    resolved.set(id, r);
    return r;
  }

  function svgBox(file, fromFile) {
    const full = path.join(artDir, path.dirname(fromFile || ''), file);
    try {
      const text = fs.readFileSync(full, 'utf8');
      const vb = text.match(/viewBox\s*=\s*"([^"]+)"/);
      if (vb) {
        const [x, y, w, h] = vb[1].trim().split(/[\s,]+/).map(Number);
        return { x0: x, y0: y, x1: x + w, y1: y + h };
      }
      const w = Number((text.match(/\swidth\s*=\s*"([\d.]+)/) || [])[1] || 0);
      const h = Number((text.match(/\sheight\s*=\s*"([\d.]+)/) || [])[1] || 0);
      return { x0: 0, y0: 0, x1: w, y1: h };
    } catch {
      return empty();
    }
  }

  // What a symbol, or an inline child, draws itself.
  function drawingBox(d, file) {
    const b = empty();
    if (d.box) {
      grow(b, d.box[0], d.box[1]);
      grow(b, d.box[0] + d.box[2], d.box[1] + d.box[3]);
      return b;
    }
    if (d.draw) for (const p of d.draw) growBox(b, primitiveBox(p));
    if (d.shape) growBox(b, primitiveBox(d.shape));
    if (d.svg) growBox(b, svgBox(d.svg, file));
    if (d.text && typeof d.text === 'object') {
      grow(b, 0, 0);
      grow(b, d.text.w || 0, d.text.h || 0);
    }
    return b;
  }

  const boxes = new Map();
  function symbolBox(id) {
    if (boxes.has(id)) return boxes.get(id);
    const r = resolve(id);
    const b = drawingBox(r.own, r.file);
    for (const c of r.children) growBox(b, childBox(c, r.file));
    boxes.set(id, b);
    return b;
  }
  // A child's box in its parent's units.
  function childBox(c, file) {
    if (c.visible === false) return empty();
    const inner = c.symbol ? symbolBox(c.symbol) : drawingBox(c, file);
    if (isEmpty(inner)) return inner;
    const sx = c.scaleX ?? 1;
    const sy = c.scaleY ?? 1;
    const b = empty();
    grow(b, (c.x || 0) + inner.x0 * sx, (c.y || 0) + inner.y0 * sy);
    grow(b, (c.x || 0) + inner.x1 * sx, (c.y || 0) + inner.y1 * sy);
    return b;
  }

  // The stage box of the clip at a path "Symbol/child/child...".
  function locate(clipPath) {
    const [first, ...names] = clipPath.split('/');
    let id = first;
    let ox = 0;
    let oy = 0;
    let sx = 1;
    let sy = 1;
    for (const name of names) {
      const c = resolve(id).children.find((k) => k.name === name);
      if (!c) throw new Error(`the art's ${id} has no child ${name} (looking for ${clipPath})`);
      if (!c.symbol) throw new Error(`${name} in ${id} is not a clip`);
      ox += (c.x || 0) * sx;
      oy += (c.y || 0) * sy;
      sx *= c.scaleX ?? 1;
      sy *= c.scaleY ?? 1;
      id = c.symbol;
    }
    const b = symbolBox(id);
    if (isEmpty(b)) throw new Error(`${clipPath} (${id}) draws nothing`);
    return { x: ox + b.x0 * sx, y: oy + b.y0 * sy, w: (b.x1 - b.x0) * sx, h: (b.y1 - b.y0) * sy, symbol: id };
  }

  // Whether a path leads to a clip at all (a stand-in symbol has no children).
  function has(clipPath) {
    try {
      locate(clipPath);
      return true;
    } catch {
      return false;
    }
  }

  return { stage, symbols, resolve, locate, has };
}

export const centre = (box) => ({ x: box.x + box.w / 2, y: box.y + box.h / 2 });
