// The tree of the quick menu: builds the page from the item array that the
// program writes into tree-menu.js (tmenuItems) and the variables of
// VelmarPROGVariablen.js. Every text is set as text, never as markup.
//
// Rows: [caption, address, icon, icon 2, -, tip, -, (level)]. A caption
// beginning with "+" opens a group, with "|" an item of the group or of the
// title; other rows are titles.

function dtree_text(s) {
  // The references the program writes (&nbsp; and &#<code>;) as characters.
  return String(s || '')
    .replace(/&nbsp;/g, '\u00a0')
    .replace(/&#(\d+);/g, function (m, code) { return String.fromCharCode(dtree_ansi(parseInt(code, 10))); });
}

// Codes 128..159 of the Windows code page that the references number.
var dtree_cp1252 = [0x20ac, 0x81, 0x201a, 0x192, 0x201e, 0x2026, 0x2020, 0x2021, 0x2c6, 0x2030, 0x160, 0x2039,
  0x152, 0x8d, 0x17d, 0x8f, 0x90, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, 0x2dc, 0x2122, 0x161,
  0x203a, 0x153, 0x9d, 0x17e, 0x178];

function dtree_ansi(code) {
  return code >= 128 && code < 160 ? dtree_cp1252[code - 128] : code;
}

function dtree_img(name) {
  if (!name) return null;
  var img = document.createElement('img');
  img.src = (typeof tpathPrefix_img !== 'undefined' ? tpathPrefix_img : 'img/') + name;
  img.alt = '';
  return img;
}

function dtree_link(row, cls) {
  var a = document.createElement('a');
  a.className = cls;
  if (row[1]) a.setAttribute('href', row[1]);
  if (row[5]) a.title = dtree_text(row[5]);
  var icon = dtree_img(row[2]);
  if (icon) a.appendChild(icon);
  var span = document.createElement('span');
  span.className = 'qm-caption';
  span.textContent = dtree_text(String(row[0]).replace(/^[+|]/, ''));
  a.appendChild(span);
  return a;
}

function dtree_init() {
  var root = document.getElementById('tmenu');
  if (!root || typeof tmenuItems === 'undefined') return;
  // The menu fills its pane; the style's width is the least it keeps.
  if (typeof tmenuWidth !== 'undefined') root.style.minWidth = tmenuWidth;
  if (typeof QMHinterGrundPic !== 'undefined' && QMHinterGrundPic) {
    document.body.style.backgroundImage = 'url("' + encodeURI('file://' + dtree_text(QMHinterGrundPic)) + '")';
  }
  var items = null;
  for (var i = 0; i < tmenuItems.length; i++) {
    var row = tmenuItems[i];
    var caption = String(row[0]);
    if (caption.charAt(0) === '+') {
      var group = document.createElement('div');
      group.className = 'qm-group';
      var head = dtree_link(row, 'qm-head');
      var toggle = dtree_img('collapsebtn2.gif');
      items = document.createElement('div');
      items.className = 'qm-items';
      (function (list, btn) {
        btn.addEventListener('click', function (e) {
          e.preventDefault();
          e.stopPropagation();
          list.classList.toggle('qm-closed');
          btn.src = (tpathPrefix_img || 'img/') + (list.classList.contains('qm-closed') ? 'expandbtn2.gif' : 'collapsebtn2.gif');
        });
      })(items, toggle);
      head.appendChild(toggle);
      group.appendChild(head);
      group.appendChild(items);
      root.appendChild(group);
    } else if (caption.charAt(0) === '|') {
      var item = dtree_link(row, 'qm-item');
      (items || root).appendChild(item);
    } else {
      var title = dtree_link(row, 'qm-title');
      root.appendChild(title);
    }
  }
}
