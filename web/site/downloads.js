// Where the page cannot write into a folder: both files as downloads, to copy onto the card.
const links = () => [...document.querySelectorAll("#downloads a[download]")];

// iPhones and iPads, whose downloads reach a card through the Files app; an iPad asks for
// pages as a Mac does, and tells itself apart by its touch screen.
const hasFilesApp = () =>
  /iPhone|iPad|iPod/.test(navigator.userAgent) ||
  (/Macintosh/.test(navigator.userAgent) && navigator.maxTouchPoints > 1);

// Each { name, bytes } behind the link that downloads a file of that name.
export function offerDownloads(files) {
  for (const link of links()) {
    if (link.href) URL.revokeObjectURL(link.href);
    const { bytes } = files.find(({ name }) => name === link.download);
    // As bytes: no text encoding may touch what the camera reads.
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  }
  document.getElementById("download-files-app").hidden = !hasFilesApp();
  document.getElementById("downloads").hidden = false;
}

export function withdrawDownloads() {
  for (const link of links()) {
    if (link.href) URL.revokeObjectURL(link.href);
    link.removeAttribute("href");
  }
  document.getElementById("downloads").hidden = true;
}

// One click for both: each link followed in turn, where the browser lets one click start two
// downloads (some ask first); the links stay for the rest. A quarter of a second apart: WebKit
// drops a download when the next one starts in the same moment.
const downloadSpacing = 250;
document.getElementById("download-both").addEventListener("click", () => {
  for (const [index, link] of links().entries())
    setTimeout(() => link.click(), index * downloadSpacing);
});
