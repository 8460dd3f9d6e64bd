// Copies the page's screenshots that the last browser test run found new or changed over the
// approved ones: node test/approve.mjs <differences folder>
import { cpSync, existsSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const from = process.argv[2];
if (from === undefined || !existsSync(from)) {
    console.error('no screenshot differences to approve');
    process.exit(1);
}
const approved = resolve(dirname(fileURLToPath(import.meta.url)), 'approved');
cpSync(from, approved, { recursive: true });
console.log(`approved the pictures of ${from}`);
