// Serves a folder on localhost only (make serve-web, and the browser tests):
//   node web/serve.mjs DIR [PORT]   (PORT 0 picks a free one; the first line printed names it)
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const root = path.resolve(process.argv[2] || "build/web");
const port = Number(process.argv[3] ?? 8080);
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".json": "application/json", ".webmanifest": "application/manifest+json", ".png": "image/png",
  ".mp3": "audio/mpeg", ".ogg": "audio/ogg" };

const server = http.createServer((request, response) => {
  let file = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
  if (file.endsWith("/")) file += "index.html";
  const full = path.join(root, path.normalize(file));
  if (!full.startsWith(root + path.sep)) { response.writeHead(403).end(); return; }
  fs.stat(full, (error, stat) => {
    if (error || !stat.isFile()) { response.writeHead(404).end("not found"); return; }
    // Always asked again: the service worker, not the HTTP cache, makes the game work offline.
    response.writeHead(200, { "Content-Type": types[path.extname(full)] || "application/octet-stream",
      "Content-Length": stat.size, "Cache-Control": "no-cache" });
    if (request.method === "HEAD") { response.end(); return; }
    fs.createReadStream(full).pipe(response);
  });
});
server.listen(port, "127.0.0.1", () => {
  console.log(`serving ${root} on http://127.0.0.1:${server.address().port}/`);
});
