// node squeeze-png.mjs FILE...: rewrites each PNG with its image data deflated. The icon
// generator stores it uncompressed, having no compressor of its own; node's zlib gives the
// same bytes on every run of the same node.
import { readFileSync, writeFileSync } from "node:fs";
import { deflateSync, inflateSync } from "node:zlib";

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
const crc32 = (bytes) => {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
};

function chunk(type, body) {
  const out = Buffer.alloc(12 + body.length);
  out.writeUInt32BE(body.length, 0);
  out.write(type, 4, "latin1");
  body.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + body.length)), 8 + body.length);
  return out;
}

for (const file of process.argv.slice(2)) {
  const png = readFileSync(file);
  const parts = [png.subarray(0, 8)];
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString("latin1", at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === "IDAT") data.push(body);
    else if (type === "IEND")
      parts.push(
        chunk("IDAT", deflateSync(inflateSync(Buffer.concat(data)), { level: 9 })),
        chunk(type, body),
      );
    else parts.push(chunk(type, body));
    at += 12 + length;
  }
  writeFileSync(file, Buffer.concat(parts));
}
