"""dist/web served on a free port of 127.0.0.1 from a thread of the tests' own process,
so that the offline test can stop it and start it again on the same port."""
import functools
import http.server
import threading


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


class StaticServer:
    def __init__(self, folder):
        self._handler = functools.partial(_QuietHandler, directory=folder)
        self.port = 0
        self._server = None

    def start(self):
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), self._handler)
        self.port = self._server.server_address[1]
        threading.Thread(target=self._server.serve_forever, daemon=True).start()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"

    def stop(self):
        self._server.shutdown()
        self._server.server_close()
