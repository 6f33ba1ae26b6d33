// The served results page's live part, after results-page.js in the page's one script:
// it polls the data file the body names (data-live) every few seconds, asking with the
// ETag it got so that an unchanged file costs a 304 and no body, and redraws the race files
// whose sections changed, keeping what the reader typed, sorted and scrolled, lighting the
// runs that came in, and saying when the page last changed. The sections' markup is the
// program's page writer's, every text of a race file escaped there; the script places it
// as it came and writes its own texts as text.
function resultsPageLive(page) {
  'use strict';
  var source = document.body.getAttribute('data-live');
  if (!source) return;
  var notes = document.getElementById('notes');
  var holder = document.getElementById('files');
  var updated = document.getElementById('updated');
  var BASE = 5000, SPREAD = 5000, MOST = 120000, LIT = 8000;

  function twoDigits(n) { return (n < 10 ? '0' : '') + n; }
  function stamp() {
    var now = new Date();
    updated.textContent = page.form.getAttribute('data-updated')
      .replace('%1', twoDigits(now.getHours()) + ':' + twoDigits(now.getMinutes()));
    updated.hidden = false;
  }

  // The data file's race files in its order: a file whose version the page holds stays as
  // it is (its rows, its scroll); a changed one is built again from its new markup, sorted
  // and searched as the reader left it, with the runs past those seen before lit.
  function redraw(data) {
    var y = window.scrollY, q = page.entryKey(page.input.value), old = {}, next = [], lit = [];
    function key(name, seen) {
      var k = name + '\n' + (seen[name] || 0);
      seen[name] = (seen[name] || 0) + 1;
      return k;
    }
    var seenOld = {}, seenNew = {};
    page.files().forEach(function (f) { old[key(f.name, seenOld)] = f; });
    var changed = false;
    if (notes && data.notes && notes.getAttribute('data-version') !== data.notes.version) {
      changed = true;
      notes.innerHTML = data.notes.html;
      notes.setAttribute('data-version', data.notes.version);
    }
    (data.files || []).forEach(function (entry) {
      var k = key(entry.name, seenNew), before = old[k];
      delete old[k];
      if (before && before.version === entry.version) {
        next.push(before);
        return;
      }
      changed = true;
      var box = document.createElement('div');
      box.innerHTML = entry.html;
      var section = box.firstElementChild;
      holder.appendChild(section);
      var f = page.fileOf(section, before, before && before.runs ? before.runs.rowCount : 0);
      if (before) {
        if (before.runs && f.runs) {
          while (f.runs.shown < Math.min(before.runs.shown, f.runs.count())) f.runs.more();
        }
        holder.replaceChild(section, before.section);
      }
      if (f.runs) lit.push(f.runs);
      next.push(f);
    });
    Object.keys(old).forEach(function (k) { old[k].section.remove(); changed = true; });
    next.forEach(function (f, i) {
      if (holder.children[i] !== f.section) holder.insertBefore(f.section, holder.children[i] || null);
    });
    page.setFiles(next);
    if (q !== '') page.showFound();
    window.scrollTo(window.scrollX, y);
    page.fill();
    if (lit.length) setTimeout(function () { lit.forEach(function (t) { t.settle(); }); }, LIT);
    return changed;
  }

  var etag = null, delay = BASE, timer = 0, waiting = false;
  function later(ms) {
    clearTimeout(timer);
    timer = setTimeout(poll, ms + Math.random() * SPREAD);
  }
  // A hidden tab asks nothing; it asks again as soon as it is looked at.
  function poll() {
    if (document.hidden) { waiting = true; return; }
    waiting = false;
    var headers = {};
    if (etag) headers['If-None-Match'] = etag;
    // no-store: the browser neither answers from its cache nor revalidates by itself, so
    // the page's own If-None-Match goes out and the server's 304 comes back as it is.
    fetch(source, { cache: 'no-store', headers: headers, credentials: 'same-origin' })
      .then(function (response) {
        if (response.status === 304) return null;
        if (!response.ok) throw new Error(String(response.status));
        var tag = response.headers.get('ETag');
        return response.json().then(function (data) {
          etag = tag;
          return redraw(data);
        });
      })
      .then(function (changed) {
        if (changed) stamp();
        delay = BASE;
        later(delay);
      }, function () {
        // Off the track's network or the program stopped sharing: ask less and less often.
        delay = Math.min(delay * 2, MOST);
        later(delay);
      });
  }
  document.addEventListener('visibilitychange', function () {
    if (!document.hidden && waiting) poll();
  });
  stamp();
  later(BASE);
}
