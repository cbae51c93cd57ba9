// SPDX-License-Identifier: GPL-3.0-or-later
// What the user does before the page model has loaded: boot.ts keeps it, without effect, and
// main.ts hands it to the view once the model is there, in the order it happened, so that a
// mark typed at once is neither lost nor put in the wrong field. Only the browser's own
// behaviour is redone here (a character typed into the focused field, Tab, a click); what
// follows from it is the model's, through the view's usual event handlers.

export type Held =
  | { kind: 'input'; inputType: string; data: string | null }
  | { kind: 'tab'; back: boolean }
  | { kind: 'focus'; target: string }
  | { kind: 'click'; target: string }
  | { kind: 'key'; key: string; target: string };

export interface Boot {
  // stops keeping events and gives those kept so far
  release(): Held[];
  // the browser language's decimal separator, found while the module loads
  separator: Promise<string>;
}

declare global {
  interface Window {
    ferolimBoot?: Boot;
  }
}

// The focusable controls in the browser's Tab order (the document's: the markup has no positive
// tabindex), as the browser walks them: shown, and of a radio group only the chosen button.
function tabbable(root: HTMLElement): HTMLElement[] {
  return [...root.querySelectorAll<HTMLElement>('input, button, summary, [tabindex]')].filter((element) => {
    if (element.tabIndex < 0 || element.getClientRects().length === 0) return false;
    if (element instanceof HTMLInputElement && element.type === 'radio' && !element.checked) {
      const group = element.form?.elements.namedItem(element.name);
      return !(group instanceof RadioNodeList) || group.value === '';
    }
    return true;
  });
}

function typeInto(field: HTMLInputElement, inputType: string, data: string | null): boolean {
  const start = field.selectionStart ?? field.value.length;
  const end = field.selectionEnd ?? start;
  if (inputType.startsWith('insert')) {
    const room = field.maxLength >= 0 ? field.maxLength - (field.value.length - (end - start)) : Infinity;
    const text = (data ?? '').slice(0, Math.max(0, room));
    if (text === '' && start === end) return false;
    field.setRangeText(text, start, end, 'end');
  } else if (start !== end) {
    field.setRangeText('', start, end, 'end');
  } else if (inputType === 'deleteContentBackward' && start > 0) {
    field.setRangeText('', start - 1, start, 'end');
  } else if (inputType === 'deleteContentForward' && end < field.value.length) {
    field.setRangeText('', start, end + 1, 'end');
  } else {
    return false;
  }
  return true;
}

export function replay(root: HTMLElement, held: Held[]): void {
  for (const event of held) {
    const target = 'target' in event ? document.getElementById(event.target) : null;
    switch (event.kind) {
      case 'input': {
        const field = document.activeElement;
        if (!(field instanceof HTMLInputElement) || field.readOnly || field.type !== 'text') break;
        if (typeInto(field, event.inputType, event.data)) {
          field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: event.inputType, data: event.data }));
        }
        break;
      }
      case 'tab': {
        const order = tabbable(root);
        const at = order.indexOf(document.activeElement as HTMLElement);
        const next = order[at < 0 ? 0 : at + (event.back ? -1 : 1)];
        next?.focus();
        break;
      }
      case 'focus':
        target?.focus();
        break;
      case 'click':
        target?.focus();
        target?.click();
        break;
      case 'key':
        target?.dispatchEvent(new KeyboardEvent('keydown', { key: event.key, bubbles: true, cancelable: true }));
        break;
    }
  }
}
