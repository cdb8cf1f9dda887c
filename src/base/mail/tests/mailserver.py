#!/usr/bin/python3
"""A mail server for the tests and the benchmark, on 127.0.0.1 only.

SMTP with STARTTLS required (a throwaway CA and server certificate made with
openssl), AUTH with a test user, a POP3 listener (STLS) for the log-on before
sending, every received message written to a folder, given senders or
recipients refused. Prints one JSON line with its ports and the CA files, then
serves until its standard input closes or its lifetime ends.
"""
import argparse, asyncio, json, os, socket, ssl, subprocess, sys, threading, time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_certs(folder):
    os.makedirs(folder, exist_ok=True)
    for ca in ("ca", "otherca"):
        openssl("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2",
                "-subj", "/CN=Test " + ca, "-keyout", ca + ".key", "-out", ca + ".pem", cwd=folder)
    openssl("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-subj", "/CN=localhost",
            "-keyout", "server.key", "-out", "server.csr", cwd=folder)
    with open(os.path.join(folder, "san.ext"), "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n")
    openssl("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
            "-CAcreateserial", "-days", "2", "-extfile", "san.ext", "-out", "server.pem", cwd=folder)
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(os.path.join(folder, "server.pem"), os.path.join(folder, "server.key"))
    return ctx


class Counter:
    def __init__(self, folder):
        self.folder, self.lock, self.connections, self.messages = folder, threading.Lock(), 0, 0

    def note(self, name, text):
        with self.lock:
            with open(os.path.join(self.folder, name), "a") as f:
                f.write(text + "\n")


class Handler:
    def __init__(self, args, counter):
        self.args, self.counter = args, counter

    async def handle_MAIL(self, server, session, envelope, address, options):
        if address in self.args.refuse_sender:
            return "550 5.7.1 sender refused"
        envelope.mail_from = address
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, options):
        if address in self.args.refuse_rcpt:
            return "550 5.1.1 recipient refused"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if self.args.close_on_data:
            server.transport.close()
            return "421 closing"
        with self.counter.lock:
            self.counter.messages += 1
            n = self.counter.messages
        path = os.path.join(self.args.dir, "msg-%05d.eml" % n)
        with open(path + ".tmp", "wb") as f:
            f.write(envelope.original_content)
        os.replace(path + ".tmp", path)
        self.counter.note("envelopes.txt", "%d %s %s" % (n, envelope.mail_from, ",".join(envelope.rcpt_tos)))
        return "250 OK"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dir", required=True)
    p.add_argument("--no-tls", action="store_true")
    p.add_argument("--user", default="")
    p.add_argument("--password", default="")
    p.add_argument("--refuse-sender", action="append", default=[])
    p.add_argument("--refuse-rcpt", action="append", default=[])
    p.add_argument("--close-on-data", action="store_true")
    p.add_argument("--pop3", action="store_true")
    p.add_argument("--lifetime", type=float, default=60.0)
    args = p.parse_args()
    os.makedirs(args.dir, exist_ok=True)
    certs = os.path.join(args.dir, "certs")
    ctx = make_certs(certs)
    counter = Counter(args.dir)

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (auth_data.login.decode() == args.user and auth_data.password.decode() == args.password)
        counter.note("auth.txt", "%s %s" % (mechanism, "ok" if ok else "refused"))
        return AuthResult(success=True) if ok else AuthResult(success=False, handled=False, message="535 5.7.8 refused")

    class CountingSMTP(SMTP):
        def connection_made(self, transport):
            with counter.lock:
                counter.connections += 1
            peer = transport.get_extra_info("peername")
            counter.note("connections.txt", "%s:%s" % (peer[0], peer[1]) if peer else "?")
            super().connection_made(transport)

    class CountingController(Controller):
        def factory(self):
            return CountingSMTP(self.handler, **self.SMTP_kwargs)

    kwargs = {}
    if not args.no_tls:
        kwargs.update(tls_context=ctx, require_starttls=True)
    if args.user:
        kwargs.update(authenticator=authenticator, auth_required=True)
    port = free_port()
    controller = CountingController(Handler(args, counter), hostname="127.0.0.1", port=port,
                                    server_hostname="localhost", **kwargs)
    controller.start()
    open(os.path.join(args.dir, "connections.txt"), "w").close()  # not the controller's own check

    pop_port = 0
    if args.pop3:
        pop_port = free_port()
        start_pop3(pop_port, ctx, args, counter)

    print(json.dumps({"smtp": port, "pop3": pop_port, "ca": os.path.join(certs, "ca.pem"),
                      "otherca": os.path.join(certs, "otherca.pem")}), flush=True)
    deadline = time.time() + args.lifetime
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    while time.time() < deadline:
        time.sleep(0.2)
    os._exit(0)


def start_pop3(port, ctx, args, counter):
    async def session(reader, writer):
        user, tls = None, False
        writer.write(b"+OK ready\r\n")
        while True:
            line = await reader.readline()
            if not line:
                break
            cmd, _, rest = line.decode().strip().partition(" ")
            cmd = cmd.upper()
            if cmd == "CAPA":
                writer.write(b"+OK\r\nUSER\r\n" + (b"" if tls else b"STLS\r\n") + b".\r\n")
            elif cmd == "STLS" and not tls:
                writer.write(b"+OK begin TLS\r\n")
                await writer.drain()
                await writer.start_tls(ctx)
                tls = True
                continue
            elif cmd in ("USER", "PASS") and not tls:
                counter.note("pop3.txt", "in clear")
                writer.write(b"-ERR TLS first\r\n")
            elif cmd == "USER":
                user = rest
                writer.write(b"+OK\r\n")
            elif cmd == "PASS":
                ok = user == args.user and rest == args.password
                counter.note("pop3.txt", "login " + ("ok" if ok else "refused") + " %.6f" % time.time())
                writer.write(b"+OK\r\n" if ok else b"-ERR refused\r\n")
            elif cmd in ("LIST",):
                writer.write(b"+OK\r\n.\r\n")
            elif cmd == "QUIT":
                writer.write(b"+OK bye\r\n")
                await writer.drain()
                break
            else:
                writer.write(b"+OK\r\n")
            await writer.drain()
        writer.close()

    def run():
        loop = asyncio.new_event_loop()
        asyncio.set_event_loop(loop)
        loop.run_until_complete(asyncio.start_server(session, "127.0.0.1", port))
        loop.run_forever()

    threading.Thread(target=run, daemon=True).start()
    time.sleep(0.2)


if __name__ == "__main__":
    main()
