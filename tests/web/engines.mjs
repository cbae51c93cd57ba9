// SPDX-License-Identifier: GPL-3.0-or-later
// One small driver API over the three browser engines, each a Debian package launched by its
// path (nothing is downloaded): Chromium through puppeteer-core (DevTools protocol), Firefox
// ESR through puppeteer-core over WebDriver BiDi, and WebKitGTK's MiniBrowser through
// WebKitWebDriver and selenium-webdriver on a virtual X server. The scenarios use only this API.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '..', '..', 'web', 'package.json'));

export const engines = ['chromium', 'firefox', 'webkit'];

const chromiumPath = process.env.FEROLIM_CHROMIUM ?? '/usr/bin/chromium';
const firefoxPath = process.env.FEROLIM_FIREFOX ?? '/usr/bin/firefox-esr';
const webkitDriverPath = process.env.FEROLIM_WEBKITDRIVER ?? '/usr/bin/WebKitWebDriver';
const miniBrowserPath =
  process.env.FEROLIM_MINIBROWSER ??
  ['/usr/lib/x86_64-linux-gnu', '/usr/lib/aarch64-linux-gnu', '/usr/lib']
    .map((dir) => path.join(dir, 'webkit2gtk-4.1', 'MiniBrowser'))
    .find((file) => {
      try {
        readFileSync(file, { flag: 'r' }).length;
        return true;
      } catch {
        return false;
      }
    });

export function axeSource() {
  return readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
}

// --- Chromium and Firefox: puppeteer-core

const puppeteerKeys = {
  Tab: 'Tab',
  Enter: 'Enter',
  Space: 'Space',
  ArrowRight: 'ArrowRight',
  ArrowLeft: 'ArrowLeft',
  ArrowDown: 'ArrowDown',
  ArrowUp: 'ArrowUp',
  Home: 'Home',
  End: 'End',
  Backspace: 'Backspace',
};

async function launchPuppeteer(engine, { lang, width, height }) {
  const puppeteer = require('puppeteer-core');
  const profile = mkdtempSync(path.join(os.tmpdir(), `ferolim-${engine}-`));
  const browser =
    engine === 'chromium'
      ? await puppeteer.launch({
          executablePath: chromiumPath,
          headless: true,
          timeout: 90000,
          protocolTimeout: 120000,
          userDataDir: profile,
          args: [
            '--no-sandbox',
            '--disable-gpu',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--no-first-run',
            '--disable-default-apps',
            `--lang=${lang}`,
            `--accept-lang=${lang}`,
          ],
          env: { ...process.env, LANGUAGE: lang.replace('-', '_') },
        })
      : await puppeteer.launch({
          browser: 'firefox',
          protocol: 'webDriverBiDi',
          executablePath: firefoxPath,
          headless: true,
          timeout: 90000,
          protocolTimeout: 120000,
          userDataDir: profile,
          extraPrefsFirefox: {
            'intl.accept_languages': lang,
            'intl.locale.requested': lang,
            'browser.shell.checkDefaultBrowser': false,
            'app.update.enabled': false,
            'network.captive-portal-service.enabled': false,
            'network.connectivity-service.enabled': false,
            'browser.safebrowsing.malware.enabled': false,
            'browser.safebrowsing.phishing.enabled': false,
            'dom.serviceWorkers.testing.enabled': true,
          },
        });
  const page = (await browser.pages())[0] ?? (await browser.newPage());
  await page.setViewport({ width, height });
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error.message ?? error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  return {
    engine,
    errors,
    goto: (url) => page.goto(url, { waitUntil: 'load' }),
    reload: () => page.reload({ waitUntil: 'load' }),
    eval: (fn, ...args) => page.evaluate(fn, ...args),
    evalSource: (source) => page.evaluate(source),
    type: async (text) => {
      for (const character of text) await page.keyboard.type(character);
    },
    press: async (key, { shift = false, control = false } = {}) => {
      if (shift) await page.keyboard.down('Shift');
      if (control) await page.keyboard.down('Control');
      await page.keyboard.press(puppeteerKeys[key] ?? key);
      if (control) await page.keyboard.up('Control');
      if (shift) await page.keyboard.up('Shift');
    },
    click: (id) => page.click(`[id="${id}"]`),
    clickSelector: (selector) => page.click(selector),
    screenshot: (file) => page.screenshot({ path: file, fullPage: true }),
    setViewport: (size) => page.setViewport(size),
    close: async () => {
      await browser.close().catch(() => {});
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// --- WebKit: WebKitWebDriver with the MiniBrowser on Xvfb, through selenium-webdriver

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function waitForPort(port, child, seconds) {
  for (let i = 0; i < seconds * 10; i += 1) {
    if (child.exitCode !== null) throw new Error(`${child.spawnfile} ended (${child.exitCode})`);
    const open = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => {
        socket.end();
        resolve(true);
      });
      socket.on('error', () => resolve(false));
    });
    if (open) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`nothing listens on port ${port}`);
}

async function startXvfb() {
  if (process.env.DISPLAY && process.env.FEROLIM_USE_DISPLAY) return { display: process.env.DISPLAY, stop() {} };
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', '1280x1024x24'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (data) => {
      text += data;
      if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
  });
  return { display, stop: () => xvfb.kill() };
}

const seleniumKeys = (Key) => ({
  Tab: Key.TAB,
  Enter: Key.ENTER,
  Space: Key.SPACE,
  ArrowRight: Key.ARROW_RIGHT,
  ArrowLeft: Key.ARROW_LEFT,
  ArrowDown: Key.ARROW_DOWN,
  ArrowUp: Key.ARROW_UP,
  Home: Key.HOME,
  End: Key.END,
  Backspace: Key.BACK_SPACE,
});

async function launchWebKit({ lang, width, height }) {
  const { Builder, Key } = require('selenium-webdriver');
  if (!miniBrowserPath) throw new Error('no MiniBrowser of webkit2gtk-4.1 (package webkit2gtk-driver)');
  const x = await startXvfb();
  const port = await freePort();
  const locale = `${lang.replace('-', '_')}.UTF-8`;
  const driverProcess = spawn(webkitDriverPath, [`--port=${port}`, '--host=127.0.0.1'], {
    stdio: 'ignore',
    env: { ...process.env, DISPLAY: x.display, LANGUAGE: lang.replace('-', '_'), LANG: locale, LC_ALL: locale },
  });
  try {
    await waitForPort(port, driverProcess, 60);
  } catch (error) {
    driverProcess.kill();
    x.stop();
    throw error;
  }
  const driver = await new Builder()
    .usingServer(`http://127.0.0.1:${port}`)
    .withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowserPath, args: ['--automation'] },
    })
    .build();
  await driver.manage().window().setRect({ x: 0, y: 0, width, height });
  const keys = seleniumKeys(Key);
  const clickCss = async (selector) => {
    const element = await driver.findElement({ css: selector });
    await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', element);
    await driver.actions().move({ origin: element }).press().release().perform();
  };
  const run = (fn, args) => driver.executeScript(`return (${fn}).apply(null, arguments)`, ...args);
  return {
    engine: 'webkit',
    errors: [],
    goto: (url) => driver.get(url),
    reload: () => driver.navigate().refresh(),
    eval: async (fn, ...args) => {
      const result = await driver.executeAsyncScript(
        `const done = arguments[arguments.length - 1];
         Promise.resolve((${fn}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
           .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
        ...args,
      );
      if (result && result.error) throw new Error(result.error);
      return result ? result.value : undefined;
    },
    evalSource: (source) => driver.executeScript(source),
    type: async (text) => {
      for (const character of text) await driver.actions().sendKeys(character).perform();
    },
    press: async (key, { shift = false, control = false } = {}) => {
      let actions = driver.actions();
      if (shift) actions = actions.keyDown(Key.SHIFT);
      if (control) actions = actions.keyDown(Key.CONTROL);
      actions = actions.sendKeys(keys[key] ?? key);
      if (control) actions = actions.keyUp(Key.CONTROL);
      if (shift) actions = actions.keyUp(Key.SHIFT);
      await actions.perform();
    },
    click: (id) => clickCss(`[id="${id}"]`),
    clickSelector: (selector) => clickCss(selector),
    screenshot: async (file) => {
      const { writeFileSync } = await import('node:fs');
      writeFileSync(file, Buffer.from(await driver.takeScreenshot(), 'base64'));
    },
    setViewport: ({ width: w, height: h }) => driver.manage().window().setRect({ width: w, height: h }),
    close: async () => {
      await driver.quit().catch(() => {});
      driverProcess.kill();
      x.stop();
    },
  };
}

// Opens a browser of `engine` with the language `lang` ("de-DE", "en-US") and a viewport.
export function launch(engine, { lang = 'de-DE', width = 1024, height = 768 } = {}) {
  if (engine === 'webkit') return launchWebKit({ lang, width, height });
  if (engine === 'chromium' || engine === 'firefox') return launchPuppeteer(engine, { lang, width, height });
  throw new Error(`unknown engine ${engine}`);
}
