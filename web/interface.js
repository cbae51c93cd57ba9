// The module's JavaScript face, appended inside the loader (--post-js): the C interface of
// bindings.cpp as the objects web/src/contract.ts describes (FerolimModule, PageModel), so the
// view, the site's build and the tests take the module as they find it.
//
// Texts go in as UTF-8 copied into blocks allocated for their length in bytes, freed after the
// call; every answer is a block the model allocated (its length, then its bytes), read and freed
// here at once. Nothing stays allocated between calls but each form's own state.

/* global Module, HEAPU8, HEAPU32, _malloc, _free */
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

  // Runs call(pointer, count, ...) with each item in a block of WebAssembly memory for the call
  // only: `toBlock(item)` gives the block's bytes and the count the C side is told.
  const withBlocks = (items, toBlock, call) => {
    const blocks = [];
    try {
      const args = [];
      for (const item of items) {
        const [bytes, count] = toBlock(item);
        const at = allocate(bytes.length);
        blocks.push(at);
        HEAPU8.set(bytes, at);
        args.push(at, count);
      }
      return call(...args);
    } finally {
      for (const at of blocks) _free(at);
    }
  };

  // Texts as UTF-8, each passed with its length in bytes.
  const withTexts = (texts, call) =>
    withBlocks(texts, (text) => {
      const bytes = encoder.encode(text);
      return [bytes, bytes.length];
    }, call);

  // Lists of integer indices as arrays of int, each passed with its number of indices.
  const withIndices = (lists, call) =>
    withBlocks(lists, (list) => {
      const indices = Int32Array.from(list, (index) => index | 0);
      return [new Uint8Array(indices.buffer), indices.length];
    }, call);

  // An answer block as a string; the block is freed.
  const take = (block) => {
    if (!block) throw new Error('Ferolim: out of memory');
    const length = HEAPU32[block >> 2];
    const text = decoder.decode(HEAPU8.subarray(block + 4, block + 4 + length));
    _free(block);
    return text;
  };

  class Ferolim {
    constructor(decimalSeparator) {
      this.form = withTexts([String(decimalSeparator)], _ferolim_create);
    }
    // One call of the form's with texts, its answer as a string.
    ask(call, ...texts) {
      return take(withTexts(texts, (...args) => call(this.form, ...args)));
    }
    edit(name, text) {
      return this.ask(_ferolim_edit, name, text);
    }
    choose(name) {
      return this.ask(_ferolim_choose, name);
    }
    press(name) {
      return this.ask(_ferolim_press, name);
    }
    state() {
      return take(_ferolim_state(this.form));
    }
    copy(name) {
      return this.ask(_ferolim_copy, name);
    }
    paste(name, text) {
      return this.ask(_ferolim_paste, name, text);
    }
    pasteClass(text) {
      return this.ask(_ferolim_paste_class, text);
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
