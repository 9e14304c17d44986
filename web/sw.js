// The service worker: after one visit the game loads with no network at all. Its cache is named
// after the content of the build (the packaging step fills in the name and the file lists), so a
// new build installs beside the old one and the old cache is dropped when the new one takes over.
// It caches the base set and the own files of the language the page registered it for
// (sw.js?lang=CODE); another language's files are cached as they are first fetched.
const CACHE = "__CACHE_NAME__";
const FILES = __FILES__;
const LANGUAGES = __LANGUAGES__;
const LANG = new URL(self.location.href).searchParams.get("lang") || "";

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.concat(LANGUAGES[LANG] || [])))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("picture-puzzles-") && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, { ignoreSearch: true }).then((hit) => {
      if (hit) return hit;
      if (request.mode === "navigate") return cache.match("index.html").then((page) => page || fetch(request));
      return fetch(request).then((response) => {
        if (response.ok && new URL(request.url).pathname.includes("/assets/lang/")) cache.put(request, response.clone());
        return response;
      });
    })));
});
