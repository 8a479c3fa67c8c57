// Run headless under Node (the checks that the build plays as the native program does), the game
// reads and writes the host's files: an input script, a saves folder, a screenshot, all below /host.
(function () {
  if (typeof process === "undefined" || !process.versions || !process.versions.node) return;
  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    FS.mkdir("/host");
    FS.mount(NODEFS, { root: "/" }, "/host");
  });
})();
