"""dist/web served on a free port of 127.0.0.1 from a thread of the tests' own process,
so that the offline test can stop it and start it again on the same port."""
import functools
import http.server
import sys
import threading


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def __init__(self, *args, cache_seconds=0, **kwargs):
        self._cache_seconds = cache_seconds
        super().__init__(*args, **kwargs)

    def end_headers(self):
        if self._cache_seconds:
            self.send_header("Cache-Control", f"max-age={self._cache_seconds}")
        super().end_headers()

    def log_message(self, *args):
        pass


class _Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that goes away mid-request (a test or a benchmark quits it once it has
        # what it measures) is no fault of the server's.
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


class StaticServer:
    """cache_seconds: how long the browser may keep a file without asking again, as a
    server that sends Cache-Control lets it."""

    def __init__(self, folder, cache_seconds=0):
        self._handler = functools.partial(_QuietHandler, directory=folder, cache_seconds=cache_seconds)
        self.port = 0
        self._server = None

    def start(self):
        self._server = _Server(("127.0.0.1", self.port), self._handler)
        self.port = self._server.server_address[1]
        threading.Thread(target=self._server.serve_forever, daemon=True).start()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"

    def stop(self):
        if self._server is None:
            return
        self._server.shutdown()
        self._server.server_close()
        self._server = None
