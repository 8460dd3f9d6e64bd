// emscripten 3.1.6 names CommonJS's __dirname on its way under node, even in an ES module. The
// module is one file with the WebAssembly inside, so nothing is ever read from that folder.
var __dirname = __dirname || ".";
