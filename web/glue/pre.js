// Page glue of the Vantor web build, run before the program starts (emcc --pre-js; needs
// -lidbfs.js). It gives the program:
// - /libsdl kept in IndexedDB: loaded before main() runs, written back by Module.vantorPersist
//   (called from C++ through vantor::web::persist()) and when the page is hidden;
// - the browser's back navigation as an SDLK_AC_BACK key press (vantor_web_back), by keeping
//   one extra history entry on top of the page and putting it back after each back step;
// - Module.vantorClose, for when the program ends (vantor::web::closePage()).
// For tests: Module.vantorPersists (writes done), Module.vantorPersistPending(), and
// Module.vantorBacks (back steps seen).

(function () {
  var ROOT = '/libsdl';
  var GUARD = 'vantor-back-guard';
  var guardOn = true;
  var mounted = false;
  var busy = false;
  var again = false;

  Module['vantorPersists'] = 0;
  Module['vantorBacks'] = 0;
  // True while a write to IndexedDB is running or waiting.
  Module['vantorPersistPending'] = function () {
    return busy || again;
  };

  Module['vantorPersist'] = function () {
    if (!mounted) return;
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) {
        console.warn('vantor: could not save to IndexedDB: ' + err);
      } else {
        Module['vantorPersists']++;
      }
      if (again) {
        again = false;
        Module['vantorPersist']();
      }
    });
  };

  function mountPersistentFolder() {
    try {
      FS.mkdir(ROOT);
      FS.mount(IDBFS, {}, ROOT);
    } catch (e) {
      console.warn('vantor: no persistent folder, saves last until the page closes: ' + e);
      return;
    }
    addRunDependency('vantor-idbfs');
    FS.syncfs(true, function (err) {
      if (err) {
        console.warn('vantor: could not read saved data from IndexedDB: ' + err);
      } else {
        mounted = true;
      }
      removeRunDependency('vantor-idbfs');
    });
  }

  function isGuard(state) {
    return !!state && state['vantor'] === GUARD;
  }

  function installBackGuard() {
    if (typeof window === 'undefined' || !window.history || !history.pushState) return;
    // A reload keeps the guard entry as the current one: do not stack another.
    if (!isGuard(history.state)) history.pushState({ vantor: GUARD }, '');
    window.addEventListener('popstate', function (event) {
      if (!guardOn) return;  // the program has closed: the browser goes where it goes
      if (isGuard(event.state)) return;  // forward onto the guard: not a back step
      Module['vantorBacks']++;
      history.pushState({ vantor: GUARD }, '');
      if (runtimeInitialized && Module['_vantor_web_back']) Module['_vantor_web_back']();
    });
  }

  // The program has ended (the game's exit): once the saves are written, leave the page the way
  // Android's back leaves an app, back past the page's own history entries; the page shows a
  // closing message (Module.vantorClosed) in case there is nowhere to go back to.
  Module['vantorClose'] = function () {
    guardOn = false;
    if (Module['vantorClosed']) Module['vantorClosed']();
    Module['vantorPersist']();
    var waited = 0;
    (function leave() {
      if ((busy || again) && waited < 3000) {
        waited += 50;
        setTimeout(leave, 50);
        return;
      }
      var steps = isGuard(history.state) ? 2 : 1;
      if (history.length > steps) history.go(-steps);
    })();
  };

  // For tests: where the game's clip `path` stands on the stage (runner names: "play_btn",
  // "level/Clip1/m5"), as {x, y, w, h, shown} in stage units, or null. Needs the program's
  // vantor_web_locate (the game's web build).
  Module['vantorLocate'] = function (path) {
    if (!runtimeInitialized || !Module['_vantor_web_locate']) return null;
    stringToUTF8(String(path), Module['_vantor_web_locate_query'](), 512);
    Module['_vantor_web_locate']();
    return window['vantorLocated'];
  };

  Module['preRun'] = Module['preRun'] || [];
  if (typeof Module['preRun'] === 'function') Module['preRun'] = [Module['preRun']];
  Module['preRun'].push(mountPersistentFolder);
  Module['preRun'].push(installBackGuard);

  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') Module['vantorPersist']();
    });
    window.addEventListener('pagehide', function () {
      Module['vantorPersist']();
    });
  }
})();
