// The page's modules joined into one script, each in a scope of its own: a module's top-level
// names stay its own, its imports become the named exports of the modules before it, and it
// may await at its top level as a module does. The modules come in the order of their
// imports, each one after those it imports; they import only one another, by "./NAME".
// The page carries them so, as one module inside its HTML.
//
//   node modules.mjs OUT FILE...   joins the FILEs, named by their base names, into OUT
import { readFileSync, writeFileSync } from "node:fs";
import { basename } from "node:path";
const scopeOf = (name) => `module_${name.replace(/\W/g, "_")}`;

// `import X from`, `import { A, B as C } from`: the same names, taken from the scope.
function importsOf(clause, scope) {
  const named = clause.match(/^\{([\s\S]*)\}$/);
  if (!named) return `const ${clause} = ${scope}.default;`;
  const names = named[1]
    .split(",")
    .map((name) => name.trim())
    .filter(Boolean)
    .map((name) => name.replace(/\s+as\s+/, ": "));
  return `const { ${names.join(", ")} } = ${scope};`;
}

export function joinModules(modules) {
  const known = new Set();
  return modules
    .map(({ name, text }) => {
      const exported = [];
      const body = text
        .replace(/^import\s+([\s\S]*?)\s+from\s+"\.\/([^"]+)";[^\S\n]*$/gm, (_, clause, from) => {
          if (!known.has(from)) throw new Error(`modules.mjs: ${name} imports ${from} before it`);
          return importsOf(clause.trim(), scopeOf(from));
        })
        .replace(/^export default (\w+);[^\S\n]*$/gm, (_, value) => {
          exported.push(`default: ${value}`);
          return "";
        })
        .replace(
          /^export (async function\*? |function\*? |class |const |let )(\w+)/gm,
          (_, kind, exportedName) => {
            exported.push(exportedName);
            return `${kind}${exportedName}`;
          },
        );
      if (/^\s*(import|export)[\s{]/m.test(body))
        throw new Error(`modules.mjs: ${name} has an import or export that cannot be joined`);
      known.add(name);
      const exports = `return { ${exported.join(", ")} };`;
      return `const ${scopeOf(name)} = await (async () => {\n${body}\n${exports}\n})();\n`;
    })
    .join("");
}

if (process.argv[1] && import.meta.url === new URL(`file://${process.argv[1]}`).href) {
  const [out, ...files] = process.argv.slice(2);
  writeFileSync(
    out,
    joinModules(files.map((file) => ({ name: basename(file), text: readFileSync(file, "utf8") }))),
  );
}
