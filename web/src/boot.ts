// SPDX-License-Identifier: GPL-3.0-or-later
// Runs as soon as the page's markup is parsed, long before the page model has loaded: the
// markup already shows the window in its start state (written when the site was built), so
// this puts the focus where the model starts it and from then on keeps what the user does
// (held.ts) until main.ts hands it to the model. Nothing typed in that time is lost.

import type { Held } from './held';
import { separatorOffThread } from './locale';

const root = document.getElementById('ferolim');
if (root) {
  const held: Held[] = [];
  const listeners: [string, (event: Event) => void][] = [
    [
      'beforeinput',
      (event) => {
        const input = event as InputEvent;
        if (!(input.target instanceof HTMLInputElement) || !input.cancelable) return;
        input.preventDefault();
        held.push({
          kind: 'input',
          inputType: input.inputType,
          data: input.data ?? input.dataTransfer?.getData('text/plain') ?? null,
        });
      },
    ],
    [
      'keydown',
      (event) => {
        const key = event as KeyboardEvent;
        const target = key.target as HTMLElement;
        if (key.altKey || key.ctrlKey || key.metaKey) return;
        if (key.key === 'Tab') {
          key.preventDefault();
          held.push({ kind: 'tab', back: key.shiftKey });
        } else if (target.getAttribute('role') === 'tab' && /^(Arrow|Home$|End$)/.test(key.key)) {
          key.preventDefault();
          held.push({ kind: 'key', key: key.key, target: target.id });
        }
      },
    ],
    [
      'mousedown',
      (event) => {
        const element = event.target as HTMLElement;
        const control = element.closest('label')?.control ?? element.closest<HTMLElement>('input, button, [tabindex]');
        event.preventDefault(); // no focus change ahead of what is still kept
        if (control?.id) held.push({ kind: 'focus', target: control.id });
      },
    ],
    [
      'click',
      (event) => {
        const element = event.target as HTMLElement;
        const control = element.closest<HTMLElement>('button, input[type="radio"]');
        if (!control?.id) return;
        event.preventDefault();
        held.push({ kind: 'click', target: control.id });
      },
    ],
  ];
  for (const [type, listener] of listeners) root.addEventListener(type, listener, true);
  let separator: Promise<string> | undefined;
  window.ferolimBoot = {
    release() {
      for (const [type, listener] of listeners) root.removeEventListener(type, listener, true);
      delete window.ferolimBoot;
      return held;
    },
    get separator() {
      separator ??= separatorOffThread();
      return separator;
    },
  };
  const start =
    root.querySelector<HTMLElement>('[autofocus]') ??
    [...root.querySelectorAll<HTMLElement>('.panel:not([hidden]) :is(input, button, [tabindex])')].find(
      (element) => element.tabIndex >= 0 && element.getClientRects().length > 0,
    );
  start?.focus();
  performance.mark('ferolim-ready'); // the page takes input from here on
  // The decimal separator's worker starts right after this task, so that its answer is there
  // with the module.
  setTimeout(() => void window.ferolimBoot?.separator, 0);
}
