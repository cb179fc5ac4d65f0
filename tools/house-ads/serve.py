#!/usr/bin/env python3
"""Serves a cross-promotion setup on 127.0.0.1 for looking at the house ads in the window: a framework
configuration whose urlConfigWebView points here, the cross-promotion configuration (switched on), a list
of three applications and their icons (drawn here). Prints the --config-url to start the program with,
then serves until interrupted. Standard library only.

    tools/house-ads/serve.py 8765 &
    build/henstorm --config-url http://127.0.0.1:8765/OrrinConfig.json --show-ad housePanel
"""

import http.server
import json
import struct
import sys
import zlib

APPS = [("Egg Drop", "Catch every egg before it lands", (236, 178, 58)),
        ("Hen Racer", "Arcade racing on the farm roads", (80, 170, 235)),
        ("Coop Tycoon", "Build the biggest coop in the valley", (120, 200, 110))]
SIZE = 128


def png(colour):
    """A rounded tile in `colour` with a white disc, as PNG bytes."""
    half, radius = SIZE / 2, 26
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            dx, dy = abs(x + 0.5 - half), abs(y + 0.5 - half)
            ex, ey = max(dx - (half - radius), 0), max(dy - (half - radius), 0)
            inside = ex * ex + ey * ey <= radius * radius
            disc = (x + 0.5 - half) ** 2 + (y + 0.5 - half) ** 2 < (SIZE / 4) ** 2
            shade = 1 - 0.35 * y / SIZE
            r, g, b = (255, 255, 255) if disc else tuple(int(c * shade) for c in colour)
            row += bytes([r, g, b, 255 if inside else 0])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows))) +
            chunk(b"IEND", b""))


def routes(base):
    apps = [{"id": "app%d" % i, "offname": name, "description": about, "image": base + "/icon%d.png" % i,
             "link": "https://store.example/apps/app%d" % i} for i, (name, about, _) in enumerate(APPS)]
    served = {
        "/OrrinConfig.json": json.dumps({"IsDebug": True, "urlConfigWebView": base + "/WebViewConfig.json"}).encode(),
        "/WebViewConfig.json": json.dumps({"activeAds": True, "linkRequestAndroid": base + "/apps/"}).encode(),
        "/apps": json.dumps(apps).encode(),
    }
    for i, (_, _, colour) in enumerate(APPS):
        served["/icon%d.png" % i] = png(colour)
    return served


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 8765
    served = routes("http://127.0.0.1:%d" % port)

    class Handler(http.server.BaseHTTPRequestHandler):
        def answer(self, body):
            path = self.path.split("?")[0]
            if path not in served:
                self.send_error(404)
                return
            self.send_response(200)
            self.send_header("Content-Length", str(len(served[path])))
            self.end_headers()
            if body:
                self.wfile.write(served[path])

        def do_GET(self):
            self.answer(True)

        def do_HEAD(self):
            self.answer(False)

        def log_message(self, *args):
            pass

    print("--config-url http://127.0.0.1:%d/OrrinConfig.json" % port, flush=True)
    http.server.HTTPServer(("127.0.0.1", port), Handler).serve_forever()


if __name__ == "__main__":
    main()
