// A static server for the built site on 127.0.0.1, on a port the system picks unless one is
// given: node serve.mjs FOLDER [PORT] serves until it is stopped and prints its address.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// `headers`: sent with every file, such as a Cache-Control that lets the HTTP cache keep them.
export async function serve(root, port = 0, { headers = {} } = {}) {
  const requests = [];
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    requests.push(path);
    const file = join(root, normalize(path.endsWith("/") ? `${path}index.html` : path));
    try {
      const [body, { mtime }] = await Promise.all([readFile(file), stat(file)]);
      // The validators a static host sends, with which the browser's HTTP cache keeps a file.
      const validators = {
        "last-modified": mtime.toUTCString(),
        etag: `"${mtime.getTime().toString(36)}-${body.length.toString(36)}"`,
      };
      const fresh =
        request.headers["if-none-match"] === validators.etag ||
        request.headers["if-modified-since"] === validators["last-modified"];
      response.writeHead(fresh ? 304 : 200, {
        ...headers,
        ...validators,
        "content-type": types[extname(file)] || "application/octet-stream",
      });
      response.end(fresh ? undefined : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  const sockets = new Set();
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(port, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        for (const socket of sockets) socket.destroy();
      }),
  };
}

if (process.argv[1] && import.meta.url === new URL(`file://${process.argv[1]}`).href) {
  const { url } = await serve(process.argv[2], Number(process.argv[3] || 0));
  console.log(url);
}
