// The page's side of the game: the command line from the address's parameters, the data
// folder kept in IndexedDB, and the exit report on the page. (Sound starts at the first
// tap or key through SDL's own call to emscripten's autoResumeAudioContext.)
(function () {
  'use strict';
  var DATA = '/data';
  var REPORT = '/splitstone-report.json';
  var ENOENT = 44; // emscripten's number for "no such file"
  var params = new URLSearchParams(window.location.search);

  // ?autopilot&host=simulated&frames=3000&seed=1&report: the desktop's options by name; a
  // parameter without a value is a flag, "report" has the page show the report.
  var args = ['--data-dir', DATA];
  var wantReport = false;
  params.forEach(function (value, key) {
    if (key === 'report') { wantReport = true; return; }
    if (key === 'data-dir') return;
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  if (wantReport) args.push('--report', REPORT);
  Module.arguments = args;

  // Copies to IndexedDB never overlap: one asked for while another runs follows it.
  var persisting = false, again = false;
  Module.splitstonePersist = function () {
    if (persisting) { again = true; return; }
    persisting = true;
    FS.syncfs(false, function (err) {
      persisting = false;
      // A file removed while the copy ran (SQLite's log at closing) is no fault: the copy
      // is made again from what is there now.
      if (err && err.errno === ENOENT) again = true;
      else if (err) console.error('splitstone: cannot keep the data folder in IndexedDB: ' + err + ' (errno ' + err.errno + ')');
      else Module.splitstoneSaved = (Module.splitstoneSaved || 0) + 1;
      if (again) { again = false; Module.splitstonePersist(); }
    });
  };

  // True when no copy to IndexedDB is under way or asked for (the browser test waits on it).
  Module.splitstoneIdle = function () { return !persisting && !again; };

  // The saved store comes back from IndexedDB before the game opens it.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('splitstone-data');
    FS.syncfs(true, function (err) {
      if (err) console.error('splitstone: cannot read the data folder from IndexedDB: ' + err);
      removeRunDependency('splitstone-data');
    });
  });

  // A hidden page may never come back: what is written so far goes to IndexedDB now.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.splitstonePersist();
  });
  window.addEventListener('pagehide', function () { Module.splitstonePersist(); });

  // Called by the game when its run has ended (apps/splitstone/BrowserLoop.cpp).
  Module.splitstoneFinished = function (code) {
    var text = '';
    try { text = FS.readFile(REPORT, { encoding: 'utf8' }); } catch (e) { text = ''; }
    if (text) {
      console.log('splitstone report: ' + text.replace(/\s+/g, ' '));
      var pre = document.getElementById('report');
      if (pre) pre.textContent = text;
    }
    document.body.setAttribute('data-exit', String(code));
  };
})();
