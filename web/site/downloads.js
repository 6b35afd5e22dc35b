// Where the page cannot write into a folder: both files as downloads, to copy onto the card.
const links = () => [document.getElementById("download-configuration"),
  document.getElementById("download-saved-choices")];

export function offerDownloads(files) {
  for (const [index, link] of links().entries()) {
    if (link.href) URL.revokeObjectURL(link.href);
    // As bytes: no text encoding may touch what the camera reads.
    link.href = URL.createObjectURL(new Blob([files[index]], { type: "application/octet-stream" }));
  }
  document.getElementById("downloads").hidden = false;
}

export function withdrawDownloads() {
  for (const link of links()) {
    if (link.href) URL.revokeObjectURL(link.href);
    link.removeAttribute("href");
  }
  document.getElementById("downloads").hidden = true;
}
