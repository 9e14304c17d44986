// Lays out the web build in one folder: the page, the program, every asset the game names (sounds
// in a format every current browser plays), the asset list with picture sizes, the app manifest
// with its icons, and the service worker whose cache is named after the content it caches.
//   node web/package.mjs --program DIR --resources DIR --out DIR
import { createHash } from "node:crypto";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) =>
  a.startsWith("--") ? [...pairs, [a.slice(2), all[i + 1]]] : pairs, []));
for (const need of ["program", "resources", "out"])
  if (!args[need]) { console.error(`package-web: --${need} DIR is missing`); process.exit(2); }

const out = args.out;
fs.mkdirSync(path.join(out, "assets"), { recursive: true });

function copyIfChanged(from, to) {
  const a = fs.statSync(from);
  if (fs.existsSync(to)) {
    const b = fs.statSync(to);
    if (b.size === a.size && b.mtimeMs >= a.mtimeMs) return;
  }
  fs.copyFileSync(from, to);
}

// Width and height from a PNG's header chunk.
function pngSize(file) {
  const fd = fs.openSync(file, "r");
  const head = Buffer.alloc(24);
  fs.readSync(fd, head, 0, 24, 0);
  fs.closeSync(fd);
  if (head.toString("latin1", 12, 16) !== "IHDR") return null;
  return { w: head.readUInt32BE(16), h: head.readUInt32BE(20) };
}

const assets = {};
const skipped = [];
// One folder's pictures and sounds under names with `prefix` ("" for the base set, "lang/es/" for
// a language's own files, which the page lays over the base ones of the same name).
function addFolder(folder, prefix) {
  fs.mkdirSync(path.join(out, "assets", prefix), { recursive: true });
  for (const name of fs.readdirSync(folder).sort()) {
    const from = path.join(folder, name);
    const key = prefix + name;
    const ext = path.extname(name).toLowerCase();
    if (ext === ".png") {
      const size = pngSize(from);
      if (!size) { skipped.push(key + " (not a PNG)"); continue; }
      copyIfChanged(from, path.join(out, "assets", key));
      assets[key] = { url: "assets/" + key, ...size };
    } else if (ext === ".mp3") {
      copyIfChanged(from, path.join(out, "assets", key));
      assets[key] = { url: "assets/" + key };
    } else if (ext === ".ogg") {
      // Not every browser plays Ogg Vorbis (Safari): the web build carries an MP3 of each.
      const to = path.join(out, "assets", key + ".mp3");
      if (!fs.existsSync(to) || fs.statSync(to).mtimeMs < fs.statSync(from).mtimeMs)
        execFileSync("sox", [from, "-C", "128", to]);
      assets[key] = { url: "assets/" + key + ".mp3" };
    }
  }
}
addFolder(args.resources, "");
const base = Object.values(assets).map((a) => a.url);
const languages = {};  // code -> the urls of its own files
const langRoot = path.join(args.resources, "lang");
for (const code of fs.existsSync(langRoot) ? fs.readdirSync(langRoot).sort() : []) {
  if (!fs.statSync(path.join(langRoot, code)).isDirectory()) continue;
  const before = new Set(Object.keys(assets));
  addFolder(path.join(langRoot, code), `lang/${code}/`);
  languages[code] = Object.keys(assets).filter((k) => !before.has(k)).map((k) => assets[k].url);
}
for (const s of skipped) console.warn("package-web: skipped " + s);

for (const file of ["game.js", "game.wasm"]) copyIfChanged(path.join(args.program, file), path.join(out, file));
for (const file of ["index.html", "manifest.webmanifest"]) copyIfChanged(path.join(here, file), path.join(out, file));
for (const size of [192, 512]) {
  const icon = path.join(args.resources, `Web_Icon_${size}.png`);
  if (!fs.existsSync(icon)) { console.error(`package-web: ${icon} is missing (the asset generator makes it)`); process.exit(1); }
  copyIfChanged(icon, path.join(out, `icon-${size}.png`));
}
fs.writeFileSync(path.join(out, "assets.json"), JSON.stringify(assets));

// Everything the page may load, hashed: a new build gets a new cache, the old one is dropped. The
// worker caches the base set and the files of the page's language only.
const files = ["./", "index.html", "manifest.webmanifest", "icon-192.png", "icon-512.png", "assets.json",
  "game.js", "game.wasm", ...base];
const hash = createHash("sha256");
for (const file of [...files.slice(1), ...Object.values(languages).flat()])
  hash.update(file).update(fs.readFileSync(path.join(out, file)));
const cacheName = "picture-puzzles-" + hash.digest("hex").slice(0, 16);
const worker = fs.readFileSync(path.join(here, "sw.js"), "utf8")
  .replace("__CACHE_NAME__", cacheName)
  .replace("__FILES__", JSON.stringify(files))
  .replace("__LANGUAGES__", JSON.stringify(languages));
fs.writeFileSync(path.join(out, "sw.js"), worker);
console.log(`package-web: ${Object.keys(assets).length} assets, cache ${cacheName}, in ${out}`);
