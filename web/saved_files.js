// The player's saved files in a browser. The game writes them into a folder of the page's memory;
// that folder is an IndexedDB mount, read back before the game starts and copied out after every
// write the game makes (not on a timer), so closing the tab right after a win keeps the win.
(function () {
  // A run under Node (the headless checks) has no IndexedDB: its files stay in memory.
  if (typeof indexedDB === "undefined") return;
  // SDL's folder for a game's own files in a browser.
  var root = "/libsdl";
  var busy = false;
  var again = false;

  function persist() {
    // One copy at a time: a write during a copy is taken by the copy that follows it.
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.warn("brindavo: the saved files could not be stored: " + err);
      if (again) {
        again = false;
        persist();
      }
    });
  }

  Module.brindavoSaves = {
    persist: persist,
    // True when every write so far has reached the browser's storage.
    stored: function () {
      return !busy && !again;
    },
  };

  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    FS.mkdir(root);
    FS.mount(IDBFS, {}, root);
    addRunDependency("brindavo-saves");
    FS.syncfs(true, function (err) {
      if (err) console.warn("brindavo: the saved files could not be read: " + err);
      removeRunDependency("brindavo-saves");
    });
  });
})();
