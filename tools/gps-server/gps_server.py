#!/usr/bin/python3
"""A GPS data server for tests and the demo, on 127.0.0.1.

Answers the log-in, log-out, trips-of-a-day and points-of-a-trace requests
from a JSON data file, records every request it receives (one JSON object a
line), and can be told to answer slowly, a byte at a time, with malformed
XML, with 401 forever, or not at all.

Data file:
  {"accounts": [{"user": "okafor103", "password": "demo-103", "units": [51003]}],
   "traces":   [{"unit": 51003, "traceid": 9001,
                 "records": [["2026-12-14 15:45:00", 38.59, -121.72, 31.5], ...]}],
   "web_account": {"user": "IUSR_VORTAN1", "password": "..."}}   (optional)

With a web account, requests without its Basic credentials get 401 first.
"""
import argparse
import base64
import datetime
import http.cookies
import http.server
import json
import secrets
import socketserver
import sys
import threading
import time
import urllib.parse

SESSIONS = {}  # cookie value -> account user
LOCK = threading.Lock()


def parse_utc(text):
    date, _, clock = text.partition(" ")
    y, m, d = (int(p) for p in date.split("-"))
    hh, mm, ss = (int(p) for p in clock.split(":"))
    return datetime.datetime(y, m, d, hh, mm, ss)


def record_xml(rec):
    utc, lat, lon, speed = rec
    return ("<GPS:Record><GPS:UTC>%s</GPS:UTC><GPS:Lat>%s</GPS:Lat>"
            "<GPS:Lon>%s</GPS:Lon><GPS:Speed>%s</GPS:Speed></GPS:Record>"
            % (utc, lat, lon, speed))


def trace_xml(trace):
    return ("<GPS:Trace><GPS:Traceid>%d</GPS:Traceid>%s</GPS:Trace>"
            % (trace["traceid"], "".join(record_xml(r) for r in trace["records"])))


def document(body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<GPS:Answer xmlns:GPS="urn:vanto:gps">%s</GPS:Answer>\n' % body)


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = "VantoGps/1.0"

    def log_message(self, fmt, *args):
        pass

    def record(self):
        entry = {
            "time": time.time(),
            "version": self.request_version,
            "method": self.command,
            "path": self.path,
            "headers": [[k, v] for k, v in self.headers.items()],
        }
        with LOCK:
            with open(self.server.opts.log, "a", encoding="utf-8") as f:
                f.write(json.dumps(entry) + "\n")

    def send(self, status, body, ctype="text/xml", extra=()):
        data = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(data)))
        for k, v in extra:
            self.send_header(k, v)
        self.end_headers()
        if self.server.opts.trickle:
            # A byte at a time: never idle long enough for a time-out.
            self.wfile.flush()
            for i in range(len(data)):
                self.wfile.write(data[i:i + 1])
                self.wfile.flush()
                time.sleep(self.server.opts.trickle)
            return
        self.wfile.write(data)

    def session_user(self):
        jar = http.cookies.SimpleCookie(self.headers.get("Cookie", ""))
        morsel = jar.get("gps_session")
        return SESSIONS.get(morsel.value) if morsel else None

    def web_account_ok(self):
        web = self.server.data.get("web_account")
        if not web:
            return True
        auth = self.headers.get("Authorization", "")
        want = "Basic " + base64.b64encode(
            ("%s:%s" % (web["user"], web["password"])).encode()).decode()
        return auth == want

    def do_GET(self):
        if self.server.opts.log:
            self.record()
        opts = self.server.opts
        if opts.silent:
            time.sleep(3600)
            return
        if opts.slow:
            time.sleep(opts.slow)
        if opts.always_401 or not self.web_account_ok():
            self.send(401, "<html>Unauthorized</html>", "text/html",
                      [("WWW-Authenticate", 'Basic realm="gps"')])
            return
        url = urllib.parse.urlsplit(self.path)
        q = dict(urllib.parse.parse_qsl(url.query, keep_blank_values=True))
        op = q.get("op", "")
        if url.path == "/users.pl" and op == "userlogin":
            self.login(q)
        elif url.path == "/users.pl" and op == "userclose":
            jar = http.cookies.SimpleCookie(self.headers.get("Cookie", ""))
            if "gps_session" in jar:
                SESSIONS.pop(jar["gps_session"].value, None)
            self.send(200, "<html>Bye</html>", "text/html",
                      [("Set-Cookie", "gps_session=; Max-Age=0; Path=/")])
        elif url.path == "/EDCUdata.pl" and op == "rawdata":
            self.rawdata(q)
        else:
            self.send(404, "<html>Not found</html>", "text/html")

    def login(self, q):
        for acc in self.server.data.get("accounts", []):
            if acc["user"] == q.get("unickname") and acc["password"] == q.get("upasswd"):
                token = secrets.token_hex(8)
                SESSIONS[token] = acc["user"]
                self.send(200, "<html>Welcome, %s.</html>" % acc["user"], "text/html",
                          [("Set-Cookie", "gps_session=%s; Path=/" % token)])
                return
        self.send(200, "<html><form>Nickname: <input name=unickname> Password: "
                       "<input name=upasswd type=password></form></html>", "text/html")

    def rawdata(self, q):
        user = self.session_user()
        if user is None:
            self.send(200, "<html><form>Nickname: <input name=unickname></form></html>",
                      "text/html")
            return
        acc = next(a for a in self.server.data["accounts"] if a["user"] == user)
        traces = self.server.data.get("traces", [])
        if q.get("get_gpsrecords") == "1":
            wanted = {int(t) for t in q.get("traceids", "").split(",") if t.strip().isdigit()}
            body = "".join(trace_xml(t) for t in traces
                           if t["traceid"] in wanted and t["unit"] in acc["units"])
        else:
            start = parse_utc(q.get("utcstart", "1900-1-1 00:00:00"))
            stop = parse_utc(q.get("utcstop", "1900-1-1 00:00:00"))
            units = [int(u) for u in q.get("edcunumbers", "").split(",") if u.strip().isdigit()]
            body = ""
            for unit in units:
                if unit not in acc["units"]:
                    continue
                mine = [t for t in traces if t["unit"] == unit and t["records"]
                        and start <= parse_utc(t["records"][0][0]) <= stop]
                body += "<GPS:Travel><GPS:EDCU>%d</GPS:EDCU>%s</GPS:Travel>" % (
                    unit, "".join(trace_xml(t) for t in mine))
        text = document(body)
        if self.server.opts.answer_file:
            with open(self.server.opts.answer_file, encoding="utf-8") as f:
                text = f.read()
        if self.server.opts.malformed:
            text = text[: len(text) // 2] + "<GPS:Broken"
        self.send(200, text)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def write_ini(path, address):
    # Only the GPS server's address changes; every other line stays.
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        lines = []
    out, section, done = [], None, False
    for line in lines:
        s = line.strip()
        if s.startswith("[") and s.endswith("]"):
            if section == "GpsServer" and not done:
                out.append("Host=" + address)
                done = True
            section = s[1:-1]
        elif section == "GpsServer" and s.split("=", 1)[0].strip() == "Host":
            if not done:
                out.append("Host=" + address)
                done = True
            continue
        out.append(line)
    if not done:
        if section != "GpsServer":
            out += ["", "[GpsServer]"]
        out.append("Host=" + address)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--port", type=int, default=0, help="0: a free port")
    p.add_argument("--data", help="the JSON data file")
    p.add_argument("--log", help="append every request received to this file")
    p.add_argument("--slow", type=float, default=0, help="seconds to wait before answering")
    p.add_argument("--malformed", action="store_true", help="answer data requests with broken XML")
    p.add_argument("--always-401", action="store_true", help="answer every request with 401")
    p.add_argument("--silent", action="store_true", help="accept requests, never answer")
    p.add_argument("--answer-file",
                   help="answer every data request of a logged-in user with this file")
    p.add_argument("--trickle", type=float, default=0,
                   help="send each answer one byte every this many seconds")
    p.add_argument("--write-ini", help="put this server's address into a vanto.ini")
    p.add_argument("--tls-cert", help="serve https with this PEM certificate and key")
    opts = p.parse_args()
    data = {}
    if opts.data:
        with open(opts.data, encoding="utf-8") as f:
            data = json.load(f)
    server = Server(("127.0.0.1", opts.port), Handler)
    server.opts, server.data = opts, data
    scheme = "http"
    if opts.tls_cert:
        import ssl
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(opts.tls_cert)
        server.socket = ctx.wrap_socket(server.socket, server_side=True)
        scheme = "https"
    port = server.server_address[1]
    if opts.write_ini:
        write_ini(opts.write_ini, "%s://127.0.0.1:%d" % (scheme, port))
    print("listening on %d" % port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
