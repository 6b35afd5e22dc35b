// Downloads of a page's context into a fresh folder, through chromium's own download handling.
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export async function downloadsOf(browser, context) {
  const folder = mkdtempSync(join(tmpdir(), "zed-web-downloads-"));
  const session = await browser.target().createCDPSession();
  let completed = 0;
  session.on("Browser.downloadProgress", (event) => {
    if (event.state === "completed") completed += 1;
  });
  await session.send("Browser.setDownloadBehavior", {
    behavior: "allow", downloadPath: folder, browserContextId: context.id, eventsEnabled: true,
  });
  return {
    // Waits for `count` downloads in all, then gives every file of the folder as bytes.
    async files(count) {
      const deadline = Date.now() + 10000;
      while (completed < count && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 50));
      return Object.fromEntries(readdirSync(folder).sort().map((name) => [name, readFileSync(join(folder, name))]));
    },
    async close() {
      await session.detach();
      rmSync(folder, { recursive: true, force: true });
    },
  };
}
