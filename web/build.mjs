// Bundles the page and the core into one self-contained HTML file:
//   node build.mjs --core <korvina-core.mjs> --out <korvina.html>
// The core module carries its WebAssembly inline, esbuild folds it and the page's TypeScript
// into one ES module, and the file's Content-Security-Policy allows exactly that script and that
// style by their hashes, so nothing else can run and nothing can be fetched.
import { build } from 'esbuild';
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

function argument(name) {
    const at = process.argv.indexOf(name);
    if (at < 0 || at + 1 >= process.argv.length) {
        console.error(`usage: node build.mjs --core <korvina-core.mjs> --out <korvina.html>`);
        process.exit(2);
    }
    return resolve(process.argv[at + 1]);
}

const corePath = argument('--core');
const outPath = argument('--out');

const bundled = await build({
    entryPoints: [resolve(here, 'src/main.ts')],
    bundle: true,
    format: 'esm',
    target: 'es2022',
    platform: 'browser',
    minify: true,
    write: false,
    alias: { 'korvina-core': corePath },
    // The module asks for node's modules only on the branch that runs under node.
    external: ['fs', 'path', 'crypto', 'module', 'url', 'node:*'],
    logLevel: 'warning',
});

// An inline script ends at the first "</script" anywhere in it, strings included.
const script = bundled.outputFiles[0].text.replaceAll('</script', '<\\/script');
const style = readFileSync(resolve(here, 'src/page.css'), 'utf8');
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// default-src 'none' forbids every fetch, frame, font, image and connection; the script and the
// style are admitted by their hashes alone; 'wasm-unsafe-eval' lets the script compile the
// core's WebAssembly (the only code it makes at run time); form-action and base-uri close the
// two doors that default-src does not cover.
const policy = [
    "default-src 'none'",
    "connect-src 'none'",
    `script-src ${hash(script)} 'wasm-unsafe-eval'`,
    `style-src ${hash(style)}`,
    "form-action 'none'",
    "base-uri 'none'",
].join('; ');

const template = readFileSync(resolve(here, 'src/page.html'), 'utf8');
const html = template
    .replace('%POLICY%', () => policy)
    .replace('%STYLE%', () => style)
    .replace('%SCRIPT%', () => script);

mkdirSync(dirname(outPath), { recursive: true });
writeFileSync(outPath, html);
