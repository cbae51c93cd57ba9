// SPDX-License-Identifier: GPL-3.0-or-later
// A worker of its own that finds the browser language's decimal separator: a page's first number
// format loads the locale's number data, which took 30 to 150 ms on the busy test machine; on
// the page's own thread that held up everything else, here it runs while the module loads.
import { decimalSeparator } from './locale';

postMessage(decimalSeparator(navigator.language));
