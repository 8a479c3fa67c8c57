// What the browser tests run on: the web build, the native program whose screens and reports the
// web build must match, and the system's Chromium. tools/web-test.sh names them.
"use strict";
const path = require("node:path");
const root = path.resolve(__dirname, "..", "..");
module.exports = {
  webBuild: process.env.BRINDAVO_WEB_BUILD || path.join(root, "build", "web"),
  nativeProgram: process.env.BRINDAVO_NATIVE || path.join(root, "build", "release", "brindavo"),
  chromium: process.env.BRINDAVO_CHROMIUM || "/usr/bin/chromium",
};
