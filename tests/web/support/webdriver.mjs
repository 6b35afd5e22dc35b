// WebKitGTK (Safari's engine) driven over plain WebDriver HTTP: Debian's WebKitWebDriver and its
// MiniBrowser on the display the tests were given. A small client on fetch: a session, scripts
// run in the page, clicks and keys as a user gives them, the window's size.
import { spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync }
  from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const webKitDriver = process.env.ZED_WEBKIT_DRIVER || "/usr/bin/WebKitWebDriver";
export const miniBrowser =
  process.env.ZED_WEBKIT_BROWSER || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
// Why the WebKit tests cannot run here, or false.
export const webKitMissing = !existsSync(webKitDriver)
  ? `no ${webKitDriver}`
  : !existsSync(miniBrowser)
    ? `no ${miniBrowser}`
    : !process.env.DISPLAY
      ? "no DISPLAY for WebKitGTK"
      : false;

const freePort = () =>
  new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });

// A failure the driver answered: its error code and message.
export class WebDriverError extends Error {
  constructor(status, { error, message }) {
    super(`${error}: ${message}`);
    this.name = "WebDriverError";
    this.status = status;
    this.code = error;
  }
}

// The key values of the WebDriver standard that the tests press.
export const Key = Object.freeze({ Tab: "\uE004", Enter: "\uE007", Space: "\uE00D",
  Down: "\uE015" });

// The driver, running until stop(); sessions made with `session(options)`. The browser saves
// its downloads into a folder of the driver's own, as the user's Downloads folder, which
// downloads.files(names) reads.
export async function startWebKit() {
  const port = await freePort();
  const home = mkdtempSync(join(tmpdir(), "zed-webkit-"));
  const folder = join(home, "Downloads");
  mkdirSync(folder);
  mkdirSync(join(home, "config"));
  writeFileSync(join(home, "config", "user-dirs.dirs"), `XDG_DOWNLOAD_DIR="${folder}"\n`);
  const driver = spawn(webKitDriver, [`--port=${port}`], { stdio: ["ignore", "ignore", "pipe"],
    env: { ...process.env, XDG_CONFIG_HOME: join(home, "config"), XDG_CACHE_HOME: join(home, "cache"),
      XDG_DATA_HOME: join(home, "data") } });
  let stderr = "";
  driver.stderr.on("data", (chunk) => { stderr += chunk; });
  const base = `http://127.0.0.1:${port}`;
  async function send(method, path, body) {
    const response = await fetch(base + path, { method,
      headers: body === undefined ? {} : { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body) });
    const { value } = await response.json();
    if (!response.ok) throw new WebDriverError(response.status, value);
    return value;
  }
  // The driver listens some milliseconds after it starts.
  for (let tries = 0; ; ++tries) {
    try {
      await send("GET", "/status");
      break;
    } catch (error) {
      if (tries > 100 || driver.exitCode !== null) throw new Error(`WebKitWebDriver did not start: ${stderr || error.message}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  // A browser of its own, `timeZone` its zone.
  async function session({ timeZone = "UTC" } = {}) {
    const { sessionId } = await send("POST", "/session", { capabilities: { alwaysMatch: {
      "webkitgtk:browserOptions": { binary: miniBrowser,
        args: ["--automation", `--time-zone=${timeZone}`, "--autoplay-policy=allow"] } } } });
    const at = (path) => `/session/${sessionId}${path}`;
    const call = (method, path, body) => send(method, at(path), body);
    const element = async (selector) =>
      Object.values(await call("POST", "/element", { using: "css selector", value: selector }))[0];
    return {
      call,
      go: (url) => call("POST", "/url", { url }),
      // The function's source run in the page with the arguments (JSON values); its result.
      run: (fn, ...args) => call("POST", "/execute/sync", { script: `return (${fn}).apply(null, arguments);`, args }),
      // The same for a function that returns a promise.
      runAsync: (fn, ...args) => call("POST", "/execute/async", {
        script: `const done = arguments[arguments.length - 1];
          Promise.resolve((${fn}).apply(null, [...arguments].slice(0, -1)))
            .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`,
        args }).then(({ value, error }) => { if (error) throw new Error(error); return value; }),
      async click(selector) {
        await call("POST", `/element/${await element(selector)}/click`, {});
      },
      async type(selector, text) {
        await call("POST", `/element/${await element(selector)}/value`, { text });
      },
      // Keys pressed one after another into whatever has the focus.
      async keys(...values) {
        const actions = values.flatMap((value) => [{ type: "keyDown", value }, { type: "keyUp", value }]);
        await call("POST", "/actions", { actions: [{ type: "key", id: "keys", actions }] });
        await call("DELETE", "/actions");
      },
      setSize: (width, height) => call("POST", "/window/rect", { width, height }),
      // Runs what follows in the frame of this element, or with null in the page again.
      async frame(selector) {
        const id = selector === null ? null
          : { "element-6066-11e4-a52e-4f735466cecf": await element(selector) };
        await call("POST", "/frame", { id });
      },
      // Waits until the function gives a true value in the page: that value.
      async until(fn, { timeout = 10000, args = [] } = {}) {
        const deadline = Date.now() + timeout;
        for (;;) {
          const value = await this.run(fn, ...args);
          if (value) return value;
          if (Date.now() > deadline) throw new Error(`timed out waiting for ${fn}`);
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
      },
      close: () => send("DELETE", at("")).catch(() => {}),
    };
  }
  const downloads = {
    // Waits until the folder holds exactly these names, each written (a download's file is
    // there before the browser has written it: none empty, no size changed since the last
    // look), then gives them as bytes and empties it.
    async files(names, timeout = 10000) {
      const wanted = [...names].sort().join("/");
      const deadline = Date.now() + timeout;
      const look = () => readdirSync(folder).sort()
        .map((name) => [name, statSync(join(folder, name), { throwIfNoEntry: false })?.size ?? 0]);
      for (let last = null; ;) {
        const now = look();
        const written = now.map(([name]) => name).join("/") === wanted &&
          now.every(([, size]) => size > 0) && JSON.stringify(now) === JSON.stringify(last);
        if (written || Date.now() > deadline) break;
        last = now;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      const files = Object.fromEntries(readdirSync(folder).sort()
        .map((name) => [name, readFileSync(join(folder, name))]));
      for (const name of Object.keys(files)) rmSync(join(folder, name), { force: true });
      return files;
    },
  };
  return {
    session,
    downloads,
    async stop() {
      if (driver.exitCode === null) {
        const exited = new Promise((resolve) => driver.once("exit", resolve));
        driver.kill();
        await exited;
      }
      // The browser's own processes outlive the driver a moment and may still be writing
      // their caches: a folder that will not go is left to the system's temporary files
      // rather than failing the tests that ran.
      try {
        rmSync(home, { recursive: true, force: true, maxRetries: 20, retryDelay: 200 });
      } catch (error) {
        console.error(`left ${home}: ${error.message}`);
      }
    },
  };
}
