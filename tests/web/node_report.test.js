// The WebAssembly build run headless under Node plays a fixed input exactly as the native program
// does: the same report, step for step, from the same seed and script.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { webBuild, nativeProgram } = require("./paths.js");

const script = path.join(__dirname, "fixtures", "first_start_into_mission1.txt");

function report(command, args, cwd) {
  const out = execFileSync(command, args, { cwd, maxBuffer: 64 * 1024 * 1024, timeout: 300000 });
  return JSON.parse(out.toString());
}

test("a first start into mission 1, a lost rally and the way back to the hub end alike in wasm and natively", () => {
  const saves = fs.mkdtempSync(path.join(os.tmpdir(), "brindavo-web-report-"));
  try {
    const common = ["--headless", "--lang", "en", "--seed", "7", "--steps", "1500", "--report", "-"];
    const native = report(nativeProgram, [...common, "--data-dir", path.join(saves, "native"), "--input", script]);
    // Under Node the build sees the host's files below /host, and finds its packed data beside it.
    // (Node's fetch would take the wasm's file name for an address.)
    const wasm = report(process.execPath, ["--no-experimental-fetch", "brindavo.js", ...common,
      "--data-dir", `/host${path.join(saves, "wasm")}`, "--input", `/host${script}`], webBuild);
    assert.equal(native.scene, "room_juegos", "the script plays into mission 1 and back to the hub");
    assert.ok(native.instances.some((i) => i.kind === "juego1"));
    assert.deepEqual(wasm, native);
    assert.deepEqual(fs.readdirSync(path.join(saves, "wasm")).sort(), fs.readdirSync(path.join(saves, "native")).sort());
  } finally {
    fs.rmSync(saves, { recursive: true, force: true });
  }
});
