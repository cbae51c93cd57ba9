// SPDX-License-Identifier: GPL-3.0-or-later
// The module's JavaScript face, appended inside the loader (--post-js): the C interface of
// bindings.cpp as the objects web/src/contract.ts describes (FerolimModule, PageModel), so the
// view, the site's build and the tests take the module as they find it.
//
// One call: the event's name and arguments go in as one request block (web/wire.h: each part a
// tag byte, its length and its bytes), allocated for the call only; the answer is a block the
// model allocated, read and freed here at once, and its JSON parsed. Nothing stays allocated
// between calls but each form's own state.

/* global Module, HEAPU8, HEAPU32, _malloc, _free, _ferolim_create, _ferolim_destroy, _ferolim_call */

(() => {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  const allocate = (bytes) => {
    const at = _malloc(Math.max(bytes, 1));
    if (!at) throw new Error('Ferolim: out of memory');
    return at;
  };

  // A request's part: its tag and its bytes. A text is UTF-8, a number an index, an array of
  // numbers a list of indices (32-bit integers each).
  const part = (value) => {
    if (typeof value === 'string') return ['t', encoder.encode(value)];
    if (typeof value === 'number') return ['i', new Uint8Array(Int32Array.of(value | 0).buffer)];
    if (Array.isArray(value)) return ['l', new Uint8Array(Int32Array.from(value, (index) => index | 0).buffer)];
    throw new TypeError(`Ferolim: no argument of type ${typeof value}`);
  };

  // The answer block's text, or the fault it reports thrown; the block is freed.
  const take = (block) => {
    if (!block) throw new Error('Ferolim: out of memory');
    const length = HEAPU32[block >> 2];
    const fault = HEAPU32[(block >> 2) + 1] !== 0;
    const text = decoder.decode(HEAPU8.subarray(block + 8, block + 8 + length));
    _free(block);
    if (fault) throw new Error(`Ferolim: ${text}`);
    return text;
  };

  class Ferolim {
    constructor(decimalSeparator, provisional = false) {
      const bytes = encoder.encode(String(decimalSeparator));
      const at = allocate(bytes.length);
      HEAPU8.set(bytes, at);
      try {
        this.form = _ferolim_create(at, bytes.length, provisional ? 1 : 0);
      } finally {
        _free(at);
      }
    }
    // One event and its answer, parsed.
    call(event, ...args) {
      const parts = [part(String(event)), ...args.map(part)];
      let size = 0;
      for (const [, bytes] of parts) size += 5 + bytes.length;
      const at = allocate(size);
      try {
        let offset = at;
        for (const [tag, bytes] of parts) {
          HEAPU8[offset] = tag.charCodeAt(0);
          const length = bytes.length;
          HEAPU8[offset + 1] = length & 0xff;
          HEAPU8[offset + 2] = (length >>> 8) & 0xff;
          HEAPU8[offset + 3] = (length >>> 16) & 0xff;
          HEAPU8[offset + 4] = length >>> 24;
          HEAPU8.set(bytes, offset + 5);
          offset += 5 + length;
        }
        return JSON.parse(take(_ferolim_call(this.form, at, size)));
      } finally {
        _free(at);
      }
    }
    // The form's memory back; the page keeps its one form for its whole life.
    delete() {
      _ferolim_destroy(this.form);
      this.form = 0;
    }
  }

  Module['Ferolim'] = Ferolim;
})();
