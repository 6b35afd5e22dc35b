// The yardstick's service worker, as simple as the page's: its files cached on install, served
// from the cache first.
const CACHE = "minimal";
const FILES = ["./", "index.html", "minimal.js"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map(async (file) =>
      cache.put(file, await fetch(file, { cache: "reload" })))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(event.request)));
});
