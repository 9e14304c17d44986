// The browser's half of the web platform (engine/backends/web): pictures, sound, the back
// gesture, and the page's messages. The page (index.html) fetches the asset list before the
// game starts and hands it over as Module.assets: { "Level1_bg.png": { url, w, h }, ... }.
var pp = (function () {
  var assets = Module.assets || {};
  var bitmaps = new Map();
  var audio = null;          // the AudioContext, made at start; it runs after the first gesture
  var sounds = new Map();    // name -> Promise of AudioBuffer
  var effects = new Set();   // sources playing now
  var effectsEpoch = 0;      // bumped by stopEffects: sounds still decoding then never start
  var music = { name: "", loop: true, state: "stopped", source: null, startedAt: 0, offset: 0 };
  var shown = { first: 0, complete: 0 };
  var frames = { count: 0, ms: 0 };  // frames run and their main-thread time, since the last read

  function url(name) { var a = assets[name]; return a ? a.url : null; }

  function complain(what) { console.warn("picture-puzzles: " + what); }

  // ---- pictures: decoded by the browser, premultiplied, no colour conversion
  function imageSize(name, size) {
    var a = assets[name];
    if (!a || !a.w) return 0;
    HEAP32[size >> 2] = a.w;
    HEAP32[(size + 4) >> 2] = a.h;
    return 1;
  }
  function fetchImage(name, ticket) {
    fetch(url(name))
      .then(function (r) { if (!r.ok) throw new Error("HTTP " + r.status); return r.blob(); })
      .then(function (blob) {
        return createImageBitmap(blob, { premultiplyAlpha: "premultiply", colorSpaceConversion: "none" });
      })
      .then(function (bitmap) {
        bitmaps.set(ticket, bitmap);
        Module._pp_picture_arrived(ticket, 1);
        bitmaps.delete(ticket);
        if (bitmap.close) bitmap.close();
      })
      .catch(function (e) {
        complain("cannot load the picture " + name + ": " + e);
        Module._pp_picture_arrived(ticket, 0);
      });
  }
  function uploadImage(ticket) {
    var bitmap = bitmaps.get(ticket);
    if (!bitmap) return;
    GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, bitmap);
  }
  function frameShown(complete) {
    var now = performance.now();
    if (!shown.first) shown.first = now;
    if (complete && !shown.complete) {
      shown.complete = now;
      if (performance.mark) performance.mark("pp-first-complete-frame");
    }
  }

  // ---- sound: Web Audio, unlocked by the first gesture
  function context() {
    if (audio) return audio;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    audio = new Context();
    audio.onstatechange = function () { if (audio.state === "running") startMusicSource(); };
    return audio;
  }
  function unlock() {
    var c = context();
    if (c && c.state !== "running") c.resume();
  }
  // touchstart is not a user activation in Chromium; touchend, mousedown and keydown are.
  ["touchend", "mousedown", "keydown"].forEach(function (type) {
    window.addEventListener(type, unlock, { capture: true, passive: true });
  });
  function sound(name) {
    var known = sounds.get(name);
    if (known) return known;
    var c = context();
    var address = url(name);
    var p = !c || !address ? Promise.reject(new Error(address ? "no Web Audio" : "not in the asset list"))
      : fetch(address)
        .then(function (r) { if (!r.ok) throw new Error("HTTP " + r.status); return r.arrayBuffer(); })
        .then(function (data) {
          return new Promise(function (resolve, reject) { c.decodeAudioData(data, resolve, reject); });
        });
    p.catch(function (e) { complain("cannot load the sound " + name + ": " + e); });
    sounds.set(name, p);
    return p;
  }
  function preload(name) { sound(name); }
  function effect(name, loop) {
    var c = context();
    // Effects asked for before the first gesture would all burst out at once when it comes.
    if (!c || c.state !== "running") return;
    var epoch = effectsEpoch;
    sound(name).then(function (buffer) {
      if (epoch !== effectsEpoch || c.state !== "running") return;
      var source = c.createBufferSource();
      source.buffer = buffer;
      source.loop = !!loop;
      source.connect(c.destination);
      source.onended = function () { effects.delete(source); };
      effects.add(source);
      source.start();
    }, function () {});
  }
  function stopEffects() {
    effectsEpoch++;
    effects.forEach(function (s) { try { s.stop(); } catch (e) {} });
    effects.clear();
  }
  function stopMusicSource() {
    if (!music.source) return;
    try { music.source.stop(); } catch (e) {}
    music.source = null;
  }
  function startMusicSource() {
    var c = audio;
    if (!c || c.state !== "running" || music.state !== "playing" || music.source || !music.name) return;
    var name = music.name;
    sound(name).then(function (buffer) {
      if (music.state !== "playing" || music.source || music.name !== name || c.state !== "running") return;
      var source = c.createBufferSource();
      source.buffer = buffer;
      source.loop = music.loop;
      source.connect(c.destination);
      var offset = buffer.duration > 0 ? music.offset % buffer.duration : 0;
      source.start(0, offset);
      music.startedAt = c.currentTime - offset;
      music.source = source;
    }, function () {});
  }
  function musicOp(op, name, loop) {
    var c = context();
    if (op === 0) {          // play from the start
      stopMusicSource();
      music.name = name; music.loop = !!loop; music.offset = 0; music.state = "playing";
      startMusicSource();
    } else if (op === 1) {   // pause where it is
      if (music.source && c) music.offset = c.currentTime - music.startedAt;
      stopMusicSource();
      music.state = "paused";
    } else if (op === 2) {   // resume from there
      music.state = "playing";
      startMusicSource();
    } else {                 // stop
      stopMusicSource();
      music.state = "stopped"; music.offset = 0;
    }
  }

  // ---- the page
  function quit() {
    stopEffects();
    musicOp(3, "", 0);
    var bye = document.getElementById("bye");
    if (bye) bye.hidden = false;
  }
  function noWebGL() {
    var page = document.getElementById("no-webgl");
    if (page) page.hidden = false;
    var canvas = document.getElementById("canvas");
    if (canvas) canvas.hidden = true;
  }
  // The browser's back gesture is the game's back key while the game runs: one history entry
  // of our own catches it and is put back each time.
  if (window.history && history.pushState) {
    history.pushState({ picturePuzzles: true }, "");
    window.addEventListener("popstate", function () {
      history.pushState({ picturePuzzles: true }, "");
      if (Module._pp_back_key) Module._pp_back_key();
    });
  }

  function noteFrame(ms) { frames.count++; frames.ms += ms; }

  // What tests and the page read (never changes anything but the frame tally it hands over).
  function state() {
    return {
      audio: audio ? audio.state : "none",
      music: music.state,
      musicSounding: !!music.source,
      effectsSounding: effects.size,
      firstFrame: shown.first,
      firstCompleteFrame: shown.complete,
      webgl: api.webgl,
      frames: frames.count, frameMs: frames.ms,
      page: Module._pp_page_status && runtimeInitialized ? Module._pp_page_status() : 0,
      level: Module._pp_current_level && runtimeInitialized ? Module._pp_current_level() : 0,
      time: Module._pp_game_time && runtimeInitialized ? Module._pp_game_time() : 0
    };
  }

  context();
  var api = {
    imageSize: imageSize, fetchImage: fetchImage, uploadImage: uploadImage, frameShown: frameShown,
    music: musicOp, preload: preload, effect: effect, stopEffects: stopEffects,
    quit: quit, noWebGL: noWebGL, state: state, noteFrame: noteFrame, webgl: 0
  };
  return api;
})();
Module.pp = pp;
