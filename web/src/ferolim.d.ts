// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly module's loader (an ES module that emscripten writes beside ferolim.wasm).
import type { CreateFerolim } from './contract';

declare const createFerolim: CreateFerolim;
export default createFerolim;
