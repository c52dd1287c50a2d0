// The service worker: keeps every file of the game for offline play and gives
// each response the cross-origin isolation headers that threads need, for
// static hosts that cannot send them. web-build.sh fills in the version and the files.
'use strict';
const CACHE = 'pocket-chess-@VERSION@';
// Every file of the site (web-build.sh lists them); the server may send each compressed.
const FILES = ['./', @FILES@];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(n => n.startsWith('pocket-chess-') && n !== CACHE).map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

function isolated(response) {
  if (!response || response.status === 0 || response.type === 'opaque') return response;
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  headers.set('Cross-Origin-Resource-Policy', 'same-origin');
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // Cache first: the game's files change only with a new build, which brings a new cache.
  event.respondWith(caches.open(CACHE).then(async cache => {
    const cached = await cache.match(request, { ignoreSearch: true });
    if (cached) return isolated(cached);
    try {
      const response = await fetch(request);
      if (response.ok) cache.put(request, response.clone());
      return isolated(response);
    } catch (e) {
      return new Response('Offline and not cached', { status: 503 });
    }
  }));
});
