// Starts compiling the core as the HTML names this script, while the page's module is still on
// its way; the module instantiates what this compiled. A failure is left to the module, which
// says what the browser lacks.
if (typeof WebAssembly === "object" && typeof WebAssembly.compileStreaming === "function") {
  globalThis.zedCoreCompile = WebAssembly.compileStreaming(fetch("zed-core.wasm"));
  globalThis.zedCoreCompile.catch(() => {});
}
