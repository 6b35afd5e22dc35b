// The card's folder through the browser's file system access: reading its two files and
// writing them, as bytes.
import { Found } from "./core.js";

export function canChooseFolder() {
  return typeof window.showDirectoryPicker === "function";
}

// The folder the owner picks, granted for writing: a folder the browser lets the page read but
// not write is refused as the picker refuses one, with a NotAllowedError.
export async function chooseFolder() {
  const folder = await window.showDirectoryPicker({ id: "zed-card", mode: "readwrite" });
  if (
    typeof folder.queryPermission === "function" &&
    (await folder.queryPermission({ mode: "readwrite" })) !== "granted"
  )
    throw new DOMException("The folder is not granted for writing.", "NotAllowedError");
  return folder;
}

// The file `name` of the folder; null when there is none, and for a folder of that name,
// which the restore passes over as the window does.
async function fileOf(folder, name) {
  try {
    return await (await folder.getFileHandle(name)).getFile();
  } catch (error) {
    if (error.name === "NotFoundError" || error.name === "TypeMismatchError") return null;
    throw error;
  }
}

// A file the browser would not read: how it was found, with the browser's reason.
const unreadable = (error) => ({
  found: Found.unreadable,
  reason: String(error?.message ?? error),
});

// Hands the file to `take` piece by piece for as long as it wants more; how it was found:
// { found, reason? }.
export async function streamFile(file, take) {
  try {
    const reader = file.stream().getReader();
    try {
      for (;;) {
        const { done, value } = await reader.read();
        if (done || !take(value)) return { found: Found.read };
      }
    } finally {
      reader.cancel().catch(() => {});
    }
  } catch (error) {
    return unreadable(error);
  }
}

export async function streamFolderFile(folder, name, take) {
  let file;
  try {
    file = await fileOf(folder, name);
  } catch (error) {
    return unreadable(error);
  }
  return file ? streamFile(file, take) : { found: Found.missing };
}

// The first `limit` bytes of the file: { found, bytes?, reason? }.
export async function readStart(folder, name, limit) {
  try {
    const file = await fileOf(folder, name);
    if (!file) return { found: Found.missing };
    return { found: Found.read, bytes: new Uint8Array(await file.slice(0, limit).arrayBuffer()) };
  } catch (error) {
    return unreadable(error);
  }
}

// A file that could not be written: its name, and the browser's error.
export class WriteError extends Error {
  constructor(file, cause) {
    super(cause.message, { cause });
    this.file = file;
  }
}

// Looks up the files of these names in the folder, all at once and before anything is
// written: a promise of what writeFiles takes (each name's settled lookup), which never
// rejects, so that it can be started while the files are still being composed.
export async function lookUpFiles(folder, names) {
  const lookups = await Promise.allSettled(names.map((name) => folder.getFileHandle(name)));
  return new Map(names.map((name, index) => [name, lookups[index]]));
}

// Writes each { name, bytes } in order, into the files as `lookups` (lookUpFiles of their
// names) found them. A folder of any of the names stops the command before anything is written
// (the first of the files that cannot be looked up is the one reported); any other failure
// stops at the file that fails, and a file that the command created for it goes again, as the
// window leaves no file it could not write.
export async function writeFiles(folder, files, lookups) {
  const looked = await lookups;
  const found = files.map(({ name }) => {
    const lookup = looked.get(name);
    if (lookup.status === "fulfilled") return lookup.value;
    if (lookup.reason.name !== "NotFoundError") throw new WriteError(name, lookup.reason);
    return null;
  });
  for (const [index, { name, bytes }] of files.entries()) {
    let writable;
    try {
      const handle = found[index] ?? (await folder.getFileHandle(name, { create: true }));
      writable = await handle.createWritable();
      await writable.write(bytes);
      await writable.close();
    } catch (error) {
      // The browser writes to a copy beside the file: dropping it leaves the file as it was.
      if (writable) await writable.abort().catch(() => {});
      if (!found[index]) await folder.removeEntry(name).catch(() => {});
      throw new WriteError(name, error);
    }
  }
}
