// The results page's script: it builds the runs' tables from the rows in their <noscript>,
// a few hundred at a time, and answers the search box and the headings. The page the
// program serves carries results-page-live.js after it, which keeps the page up to date.
(function () {
  'use strict';
  var form = document.getElementById('search');
  var input = document.getElementById('entry');
  var found = document.getElementById('found');
  var separator = document.body.getAttribute('data-decimal') || '.';
  var CHUNK = 100;
  var each = Array.prototype.forEach;

  // An entry as a racer types it: the spaces around it, letter case and the zeros in
  // front of a number make no difference. Only a whole entry matches.
  var DIGITS = /^[0-9]+$/, LEADING_ZEROS = /^0+(?=[0-9])/;
  function entryKey(text) {
    var t = text.trim().toUpperCase();
    return DIGITS.test(t) ? t.replace(LEADING_ZEROS, '') : t;
  }
  var NAMED = { amp: '&', lt: '<', gt: '>', quot: '"' };
  function decode(html) {
    if (html.indexOf('&') < 0) return html;
    return html.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|amp|lt|gt|quot);/g, function (all, e) {
      if (e.charAt(0) !== '#') return NAMED[e];
      var code = e.charAt(1) === 'x' ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10);
      return String.fromCodePoint(code === 0 ? 0xFFFD : code);
    });
  }
  // The markup of cell `column` of a row as the page holds it: "<tr ...><td>...<td>...".
  function cellHtml(row, column) {
    var at = -1;
    for (var c = 0; c <= column; ++c) {
      at = row.indexOf('<td', at + 1);
      if (at < 0) return '';
    }
    at = row.indexOf('>', at) + 1;
    var end = row.indexOf('<td', at);
    return row.slice(at, end < 0 ? row.length : end);
  }
  function cellText(html) {
    return decode(html.indexOf('<') < 0 ? html : html.replace(/<[^>]*>/g, ''));
  }
  // What a cell sorts by: the number the viewer's text shows, else the text; null when empty.
  function sortValue(text) {
    if (text === '') return null;
    var n = Number(separator === '.' ? text : text.split(separator).join('.'));
    return isNaN(n) ? text : n;
  }
  function compare(a, b) {
    var an = typeof a === 'number', bn = typeof b === 'number';
    if (an && bn) return a - b;
    if (an !== bn) return an ? -1 : 1;
    return a.localeCompare(b, undefined, { numeric: true });
  }
  // Row indices ordered by their values; empty cells last either way, ties in file order.
  function sortIndices(values, descending) {
    var list = values.map(function (v, i) { return i; });
    list.sort(function (i, j) {
      var a = values[i], b = values[j];
      if (a === null || b === null) return a === b ? i - j : (a === null ? 1 : -1);
      var c = compare(a, b);
      return c !== 0 ? (descending ? -c : c) : i - j;
    });
    return list;
  }
  // Headings that sort; `order` is the table's sort ({ column, descending }, column -1 for
  // the file's order), kept by its race file so that a redrawn table sorts as before.
  function sortable(table, order, sortBy) {
    var heads = table.tHead.rows[0].cells;
    each.call(heads, function (th, column) {
      var button = document.createElement('button');
      button.type = 'button';
      while (th.firstChild) button.appendChild(th.firstChild);
      th.appendChild(button);
      button.addEventListener('click', function () {
        order.column = column;
        order.descending = th.getAttribute('aria-sort') === 'ascending';
        show();
        sortBy(column, order.descending);
      });
    });
    function show() {
      each.call(heads, function (h) { h.removeAttribute('aria-sort'); });
      if (order.column >= 0 && order.column < heads.length)
        heads[order.column].setAttribute('aria-sort', order.descending ? 'descending' : 'ascending');
    }
    if (order.column >= 0 && order.column < heads.length) {
      show();
      sortBy(order.column, order.descending);
    }
  }

  // The runs of one file: every row, the rows shown (in order), and how many are built.
  // Rows from `fresh` on came in since the reader's last look: they are lit for a moment.
  function runsTable(wrap, order, query, fresh) {
    var text = wrap.querySelector('noscript').textContent;
    var start = text.indexOf('<tbody>\n'), end = text.lastIndexOf('</tbody>');
    var rows = text.slice(start + 8, end).split('\n');
    if (rows[rows.length - 1] === '') rows.pop();
    wrap.insertAdjacentHTML('beforeend', text.slice(0, start) + '<tbody></tbody></table>');
    var table = wrap.lastElementChild;
    var note = wrap.nextElementSibling;
    var t = { table: table, body: table.tBodies[0], shown: 0, list: null, order: null, query: query,
      rowCount: rows.length, fresh: fresh };
    var keys = null, values = [];
    t.entryKeys = function () {
      if (!keys) keys = rows.map(function (row) { return entryKey(cellText(cellHtml(row, 1))); });
      return keys;
    };
    t.count = function () { return t.list ? t.list.length : rows.length; };
    t.more = function () {
      var next = Math.min(t.shown + CHUNK, t.count()), html = '';
      for (var k = t.shown; k < next; ++k) html += rows[t.list ? t.list[k] : k];
      t.body.insertAdjacentHTML('beforeend', html);
      if (t.fresh < rows.length) {
        for (var n = t.shown; n < next; ++n)
          if ((t.list ? t.list[n] : n) >= t.fresh) t.body.rows[n].classList.add('new');
      }
      t.shown = next;
      table.style.setProperty('--run-width', table.tHead.rows[0].cells[0].offsetWidth + 'px');
    };
    t.apply = function () {
      if (t.query === '') {
        t.list = t.order;
      } else {
        var k = t.entryKeys(), q = t.query, list = [];
        if (t.order) {
          for (var i = 0; i < t.order.length; ++i) if (k[t.order[i]] === q) list.push(t.order[i]);
        } else {
          for (var j = 0; j < k.length; ++j) if (k[j] === q) list.push(j);
        }
        t.list = list;
      }
      t.body.textContent = '';
      t.shown = 0;
      t.more();
      note.hidden = !(t.query !== '' && t.count() === 0);
      note.textContent = note.hidden ? '' : form.getAttribute('data-file-none').replace('%1', input.value.trim());
    };
    // The new runs' light goes out; a later search or sort builds them as any other.
    t.settle = function () {
      t.fresh = rows.length;
      each.call(t.body.querySelectorAll('tr.new'), function (r) { r.classList.remove('new'); });
    };
    var ready = false;
    sortable(table, order, function (column, descending) {
      if (column === 0) {
        // The run column is the file's order: the right lane of a pair carries no number.
        t.order = rows.map(function (r, i) { return i; });
        if (descending) t.order.reverse();
      } else {
        if (!values[column])
          values[column] = rows.map(function (row) { return sortValue(cellText(cellHtml(row, column))); });
        t.order = sortIndices(values[column], descending);
      }
      if (ready) {
        t.apply();
        fill();
      }
    });
    ready = true;
    t.apply();
    return t;
  }

  function summaryTable(table, order) {
    var body = table.tBodies[0], original = Array.prototype.slice.call(body.rows);
    var keys = original.map(function (r) { return entryKey(r.cells[0].textContent); });
    sortable(table, order, function (column, descending) {
      var values = original.map(function (r) { return sortValue(r.cells[column].textContent); });
      sortIndices(values, descending).forEach(function (i) { body.appendChild(original[i]); });
    });
    return function (q) {
      original.forEach(function (r, i) { r.hidden = q !== '' && keys[i] !== q; });
    };
  }

  // One race file's section: its tables, and how the reader left them (kept by the file's
  // name across redraws). `fresh` is the number of its runs the reader has seen already.
  function fileOf(section, kept, fresh) {
    var f = {
      section: section,
      name: section.querySelector('h2').textContent,
      version: section.getAttribute('data-version'),
      runsOrder: kept ? kept.runsOrder : { column: -1, descending: false },
      summaryOrder: kept ? kept.summaryOrder : { column: -1, descending: false }
    };
    var q = entryKey(input.value);
    var wrap = section.querySelector('.runs-wrap');
    f.runs = wrap ? runsTable(wrap, f.runsOrder, q, fresh) : null;
    var summary = section.querySelector('table.summary');
    f.filter = summary ? summaryTable(summary, f.summaryOrder) : function () {};
    f.filter(q);
    return f;
  }

  var files = Array.prototype.map.call(document.querySelectorAll('section.file'), function (s) {
    return fileOf(s, null, Infinity);
  });
  function eachRuns(action) {
    files.forEach(function (f) { if (f.runs) action(f.runs); });
  }

  // More rows as the reader comes near the end of what is built.
  var asked = false;
  function fill() {
    asked = false;
    eachRuns(function (t) {
      while (t.shown < t.count() && t.table.getBoundingClientRect().bottom < 2 * window.innerHeight + 400)
        t.more();
    });
  }
  function fillSoon() {
    if (!asked) { asked = true; requestAnimationFrame(fill); }
  }
  window.addEventListener('scroll', fillSoon, { passive: true });
  window.addEventListener('resize', fillSoon);
  window.addEventListener('beforeprint', function () {
    eachRuns(function (t) { while (t.shown < t.count()) t.more(); });
  });

  function showFound() {
    var q = entryKey(input.value), total = 0;
    eachRuns(function (t) { total += t.count(); });
    found.textContent = q === '' ? ''
      : form.getAttribute(total ? 'data-found' : 'data-none').replace('%1', input.value.trim());
  }
  function search() {
    var q = entryKey(input.value);
    eachRuns(function (t) { t.query = q; t.apply(); });
    files.forEach(function (f) { f.filter(q); });
    showFound();
    fill();
  }
  form.addEventListener('submit', function (e) { e.preventDefault(); });
  input.addEventListener('input', search);
  form.hidden = false;
  if (input.value !== '') search(); else fill();
  // The entries are read from the rows while the reader looks, before the first search.
  setTimeout(function () { eachRuns(function (t) { t.entryKeys(); }); }, 0);

  // The served page: what the live part needs of the page.
  if (typeof resultsPageLive === 'function') {
    resultsPageLive({
      form: form, input: input, entryKey: entryKey, fileOf: fileOf, fill: fill, showFound: showFound,
      files: function () { return files; },
      setFiles: function (list) { files = list; }
    });
  }
})();
