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
