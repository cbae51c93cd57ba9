// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator follows the browser's language, as the desktop follows the desktop's
// regional settings: "de-DE" gives a comma, "en-US" a point.
export function decimalSeparator(language: string | undefined): string {
  try {
    const parts = new Intl.NumberFormat(language || undefined).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    if (decimal) return decimal.value;
  } catch {
    // an unknown language tag: fall through to the point
  }
  return '.';
}

// The same, found in a worker (separator.ts) so that this thread does not wait for the locale's
// number data; on this thread where there is no worker.
export function separatorOffThread(): Promise<string> {
  const here = () => decimalSeparator(navigator.language);
  return new Promise((resolve) => {
    try {
      const worker = new Worker('separator.js');
      worker.onmessage = (event) => {
        resolve(String(event.data));
        worker.terminate();
      };
      worker.onerror = () => {
        resolve(here());
        worker.terminate();
      };
    } catch {
      resolve(here());
    }
  });
}
