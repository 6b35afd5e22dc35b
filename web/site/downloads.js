// Where the page cannot write into a folder: both files as downloads, to copy onto the card.
const links = () => [...document.querySelectorAll("#downloads a[download]")];

// Each { name, bytes } behind the link that downloads a file of that name.
export function offerDownloads(files) {
  for (const link of links()) {
    if (link.href) URL.revokeObjectURL(link.href);
    const { bytes } = files.find(({ name }) => name === link.download);
    // As bytes: no text encoding may touch what the camera reads.
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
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
