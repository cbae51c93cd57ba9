// The module's JavaScript face, appended inside the loader (--post-js): the C interface of
// bindings.cpp as the objects web/src/contract.ts describes (FerolimModule, PageModel), so the
// view, the site's build and the tests take the module as they find it.
//
// Texts go in as UTF-8 copied into blocks allocated for their length in bytes, freed after the
// call; every answer is a block the model allocated (its length, then its bytes), read and freed
// here at once. Nothing stays allocated between calls but each form's own state.

/* global Module, HEAPU8, HEAPU32, HEAP32, _malloc, _free */
/* global _ferolim_layout, _ferolim_info, _ferolim_create, _ferolim_destroy, _ferolim_edit,
   _ferolim_choose, _ferolim_press, _ferolim_state, _ferolim_copy, _ferolim_paste,
   _ferolim_paste_class, _ferolim_select_student, _ferolim_sheet, _ferolim_copy_cells */

(() => {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  const allocate = (bytes) => {
    const at = _malloc(Math.max(bytes, 1));
    if (!at) throw new Error('Ferolim: out of memory');
    return at;
  };

  // Runs call(pointer, length, ...) with each text in WebAssembly memory for the call only.
  const withTexts = (texts, call) => {
    const blocks = [];
    try {
      const args = [];
      for (const text of texts) {
        const bytes = encoder.encode(text);
        const at = allocate(bytes.length);
        blocks.push(at);
        HEAPU8.set(bytes, at);
        args.push(at, bytes.length);
      }
      return call(...args);
    } finally {
      for (const at of blocks) _free(at);
    }
  };

  // An answer block as a string; the block is freed.
  const take = (block) => {
    if (!block) throw new Error('Ferolim: out of memory');
    const length = HEAPU32[block >> 2];
    const text = decoder.decode(HEAPU8.subarray(block + 4, block + 4 + length));
    _free(block);
    return text;
  };

  // Integer indices as an array of int in WebAssembly memory for the call only.
  const withIndices = (lists, call) => {
    const blocks = [];
    try {
      const args = [];
      for (const list of lists) {
        const indices = Array.from(list, (index) => index | 0);
        const at = allocate(indices.length * 4);
        blocks.push(at);
        HEAP32.set(indices, at >> 2);
        args.push(at, indices.length);
      }
      return call(...args);
    } finally {
      for (const at of blocks) _free(at);
    }
  };

  class Ferolim {
    constructor(decimalSeparator) {
      this.form = withTexts([String(decimalSeparator)], _ferolim_create);
    }
    edit(name, text) {
      return take(withTexts([name, text], (...texts) => _ferolim_edit(this.form, ...texts)));
    }
    choose(name) {
      return take(withTexts([name], (...texts) => _ferolim_choose(this.form, ...texts)));
    }
    press(name) {
      return take(withTexts([name], (...texts) => _ferolim_press(this.form, ...texts)));
    }
    state() {
      return take(_ferolim_state(this.form));
    }
    copy(name) {
      return take(withTexts([name], (...texts) => _ferolim_copy(this.form, ...texts)));
    }
    paste(name, text) {
      return take(withTexts([name, text], (...texts) => _ferolim_paste(this.form, ...texts)));
    }
    pasteClass(text) {
      return take(withTexts([text], (...texts) => _ferolim_paste_class(this.form, ...texts)));
    }
    selectStudent(index) {
      return take(_ferolim_select_student(this.form, index | 0));
    }
    sheet() {
      return take(_ferolim_sheet(this.form));
    }
    copyCells(rows, columns) {
      return take(withIndices([rows, columns], (...lists) => _ferolim_copy_cells(this.form, ...lists)));
    }
    // The form's memory back; the page keeps its one form for its whole life.
    delete() {
      _ferolim_destroy(this.form);
      this.form = 0;
    }
  }

  Module['layoutJson'] = () => take(_ferolim_layout());
  Module['infoText'] = () => take(_ferolim_info());
  Module['Ferolim'] = Ferolim;
})();
