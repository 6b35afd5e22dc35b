// What every test file of the served page shares: one browser and the site on a server of its
// own, from the file's first test to its last.
import { after, before } from "node:test";
import { serve } from "../../../web/tools/serve.mjs";
import { launch } from "./browser.mjs";
import { siteDir } from "./site.mjs";

export function servedSite() {
  const site = {};
  before(async () => {
    site.chromium = await launch();
    site.browser = site.chromium.browser;
    site.server = await serve(siteDir);
    site.url = site.server.url;
  });
  after(async () => {
    await site.chromium?.close();
    await site.server?.close();
  });
  return site;
}
