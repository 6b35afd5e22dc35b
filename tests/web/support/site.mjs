// The built page and what its tests compare with, found in the web build tree.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

export const repo = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "..");
export const buildDir = process.env.ZED_WEB_BUILD || join(repo, "build", "web");
export const siteDir = join(buildDir, "site");
export const singleFile = join(buildDir, "zed-setup.html");

// The files of the native tests: for each choice set (the page's digits) and for "Default
// setting", usercfg.txt and Save Config.txt as bytes, at the clock's 19 characters.
const expected = JSON.parse(readFileSync(join(buildDir, "test", "expected-files.json"), "utf8"));
const bytesAt = (files, dateTime) => Object.fromEntries(Object.entries(files).map(([name, text]) =>
  [name, Buffer.from(text.replace(expected.dateTime, dateTime), "latin1")]));

export const choiceSets = expected.sets.map(({ choices, files }) => ({
  choices,
  files: (dateTime) => bytesAt(files, dateTime),
}));
export const defaultFiles = (dateTime) => bytesAt(expected.default, dateTime);
export const choiceFiles = (digits, dateTime) =>
  choiceSets.find((set) => set.choices === digits).files(dateTime);

export const projectVersion = readFileSync(join(buildDir, "CMakeCache.txt"), "utf8")
  .match(/^CMAKE_PROJECT_VERSION:STATIC=(.*)$/m)[1];
