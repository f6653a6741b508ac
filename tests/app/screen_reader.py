#!/usr/bin/python3
"""The tool as a screen reader sees it, on the desktop accessibility bus.

Runs the real program under a private X display (Xvfb), a private session
bus and a private accessibility bus (at-spi2-core), with Qt's xcb platform,
and reads and drives its windows only through that bus, as a screen reader
does: names, label relations, list children and their items, actions. What
the program stores is read back from the survey file with plain SQL.

    screen_reader.py BIN_DIR

BIN_DIR holds orvsurvey, the template database and survey.ini. Exits 0 when
every check holds, 1 when one fails (with what the bus showed).
"""
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# Generous: a loaded machine may take a while to show a window. Every wait
# ends as soon as its condition holds.
TIMEOUT = 60.0
TEMPLATE = "ORVAnnualVELK2013.mdb"
SURVEY = "Reader"  # the survey file each run makes in the tool's data folder
SITE_LIST = "Select college or campus to add data"
WINDOWS = (Atspi.Role.FRAME, Atspi.Role.DIALOG, Atspi.Role.WINDOW, Atspi.Role.FILLER)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# ---- the private desktop ----------------------------------------------------------


def read_line(fd, what, timeout=TIMEOUT):
    """The line a starting program writes to a pipe once it is ready."""
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Failure(f"{what} did not start within {timeout:.0f} s")
        chunk = os.read(fd, 4096)
        if not chunk:
            raise Failure(f"{what} ended before it was ready")
        data += chunk
    return data.decode().strip()


class Desktop:
    """An X display, a session bus and the accessibility bus, private to one run."""

    def __init__(self, folder):
        self.processes = []
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        home = os.path.join(folder, "home")
        os.mkdir(home)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(folder, "config"),
            "XDG_CACHE_HOME": os.path.join(folder, "cache"),
            "GSETTINGS_BACKEND": "memory",
            "LC_ALL": "C.UTF-8",
        }
        self.log_path = os.path.join(folder, "desktop.log")
        self.log = open(self.log_path, "wb")

    def start(self, argv, **kw):
        kw.setdefault("stdout", self.log)
        p = subprocess.Popen(argv, env=kw.pop("env", self.env), stdin=subprocess.DEVNULL, stderr=self.log,
                             start_new_session=True, **kw)
        self.processes.append(p)
        return p

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__()
            raise
        return self

    def _start(self):
        # Xvfb writes its display number once it takes clients.
        r, w = os.pipe()
        self.start(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                   pass_fds=(w,))
        os.close(w)
        self.env["DISPLAY"] = ":" + read_line(r, "Xvfb")
        os.close(r)
        # The session bus prints its address once it listens.
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout.fileno(), "the session bus")
        # This process is the screen reader: it talks on the same buses.
        os.environ.update(self.env)
        self.session = Gio.DBusConnection.new_for_address_sync(
            self.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        launcher = "/usr/libexec/at-spi-bus-launcher"
        check(os.access(launcher, os.X_OK), f"{launcher} is missing: at-spi2-core is not installed")
        self.start([launcher, "--launch-immediately"])
        wait_for("the accessibility bus", lambda: self.bus_call(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
            GLib.Variant("(s)", ("org.a11y.Bus",)))[0])
        # What a screen reader does when it starts: programs that watch this
        # switch put themselves on the accessibility bus.
        self.bus_call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))))
        Atspi.init()
        Atspi.set_timeout(20000, 60000)  # a busy program may answer late, never wrongly

    def bus_call(self, name, path, interface, method, args):
        return self.session.call_sync(name, path, interface, method, args, None, Gio.DBusCallFlags.NONE,
                                      int(TIMEOUT * 1000), None).unpack()

    def __exit__(self, *exc):
        for p in reversed(self.processes):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for p in reversed(self.processes):
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, signal.SIGKILL)
                p.wait()
        self.log.close()
        return False


# ---- reading the bus ---------------------------------------------------------------


def listen():
    """Events wake the waits below, so that a change is seen as it comes."""
    listener = Atspi.EventListener.new(lambda event: None)
    for kind in ("window:", "focus:", "object:children-changed", "object:property-change",
                 "object:state-changed", "object:selection-changed"):
        listener.register(kind)
    return listener


def wait_for(what, condition, timeout=TIMEOUT):
    """Waits until condition() gives a true value, and returns it."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except GLib.Error:
            value = None  # an object went away while it was read: read again
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        # Until the next event, and at most 200 ms: not every change on the
        # bus comes with an event.
        GLib.timeout_add(200, lambda: False)
        context.iteration(True)
        while context.pending():
            context.iteration(False)


def children(acc):
    return [c for c in (acc.get_child_at_index(i) for i in range(acc.get_child_count())) if c is not None]


def descendants(acc):
    for c in children(acc):
        yield c
        yield from descendants(c)


def has_state(acc, state):
    return acc.get_state_set().contains(state)


def labels_of(acc):
    """The names of what the object is labelled by."""
    out = []
    for rel in acc.get_relation_set():
        if rel.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            out += [rel.get_target(i).get_name() for i in range(rel.get_n_targets())]
    return out


def dump(acc, depth=0, out=None):
    """The tree below an object, one line per object: what a reader could reach."""
    out = [] if out is None else out
    try:
        out.append("  " * depth + f"{acc.get_role_name()} {acc.get_name()!r} labelled by {labels_of(acc)}")
        if depth < 8 and len(out) < 600:
            for c in children(acc):
                dump(c, depth + 1, out)
    except GLib.Error as e:
        out.append("  " * depth + f"<gone: {e.message}>")
    return out


def find(root, pred):
    return next((a for a in descendants(root) if pred(a)), None)


def find_child(acc, pred):
    return next((c for c in children(acc) if pred(c)), None)


def named(root, name, role):
    return find(root, lambda a: a.get_role() == role and a.get_name() == name)


def window(app, name=None, holding=None, roles=WINDOWS):
    """A shown window of the program, by its title or by a name shown in it."""
    def fits(w):
        return (w.get_role() in roles and has_state(w, Atspi.StateType.SHOWING)
                and (name is None or w.get_name() == name)
                and (holding is None or find(w, lambda a: a.get_name() == holding) is not None))
    return wait_for(f"the window {name or holding!r}", lambda: find_child(app, fits))


def actions(acc):
    with warnings.catch_warnings():
        # Marked deprecated, yet the one call that gives an action's own name.
        warnings.simplefilter("ignore", DeprecationWarning)
        return [acc.get_action_name(i) for i in range(acc.get_n_actions())]


def act(acc, *names):
    """Does the first of the named actions that the object offers."""
    offered = actions(acc)
    for n in names:
        if n in offered:
            check(acc.do_action(offered.index(n)), f"{n} on {acc.get_name()!r} failed")
            return
    raise Failure(f"{acc.get_role_name()} {acc.get_name()!r} offers {offered}, none of {list(names)}")


def act_on(what, finder, *names):
    """Finds an object and does one of its actions. An object that a window
    replaced in between (a list refilled) is found anew: a call on a gone
    object does nothing."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        acc = wait_for(what, finder)
        try:
            return act(acc, *names)
        except GLib.Error:
            if time.monotonic() > deadline:
                raise


def press(root, caption):
    act_on(f"the button {caption!r}", lambda: named(root, caption, Atspi.Role.PUSH_BUTTON), "Press")


class Combo:
    """A combo box as a screen reader reads it: the label it is labelled by,
    the text it shows (its name) and its items (its list child)."""

    def __init__(self, root, label):
        self.label = label
        self.acc = wait_for(f"the combo box labelled {label!r}", lambda: find(
            root, lambda a: a.get_role() == Atspi.Role.COMBO_BOX and label in labels_of(a)))

    def shown(self):
        return self.acc.get_name()

    def list(self):
        lists = [c for c in children(self.acc) if c.get_role() == Atspi.Role.LIST]
        check(len(lists) == 1, f"the combo box labelled {self.label!r} has no list of items: its children are "
                               f"{[c.get_role_name() for c in children(self.acc)]}")
        return lists[0]

    def entries(self):
        return [i for i in children(self.list()) if i.get_role() == Atspi.Role.LIST_ITEM]

    def items(self):
        return [i.get_name() for i in self.entries()]

    def highlighted(self):
        return [i.get_name() for i in self.entries() if has_state(i, Atspi.StateType.SELECTED)]

    def is_open(self):
        return has_state(self.list(), Atspi.StateType.SHOWING)

    def open(self):
        act(self.acc, "ShowMenu", "Press")
        wait_for(f"the list of {self.label!r} to open", self.is_open)

    def close(self):
        act(self.acc, "ShowMenu", "Press")
        wait_for(f"the list of {self.label!r} to close", lambda: not self.is_open())

    def choose(self, text):
        item = next((i for i in self.entries() if i.get_name() == text), None)
        check(item is not None, f"{text!r} is not among the items of {self.label!r}: {self.items()}")
        act(item, "Toggle", "Press")
        wait_for(f"{self.label!r} to show {text!r}", lambda: self.shown() == text and not self.is_open())


# ---- the survey file ----------------------------------------------------------------


def sql(path, password, statement):
    out = subprocess.run(["sqlcipher", "-batch", "-cmd", ".timeout 10000", "-cmd", f"PRAGMA key = '{password}';",
                          path, statement], check=True, capture_output=True, text=True).stdout
    return [line.split("|") for line in out.splitlines() if line]


def password_of(ini):
    with open(ini, encoding="utf-8") as f:
        for line in f:
            if line.strip().startswith("Password="):
                return line.split("=", 1)[1].strip()
    raise Failure(f"no password in {ini}")


# ---- the run ------------------------------------------------------------------------


def first_campus(survey, password):
    """The first campus of the register offered in Add mode: its college's and
    its own EMIS number, their names, and its province."""
    return sql(survey, password,
               "select c.CollegeEmisNumber, c.CampusEmisNumber, c.CollegeName, c.CampusName, p.Province "
               "from lst_college c join lst_Province p on p.ProvinceCD = c.ProvinceCD "
               "where c.SiteType = 2 and c.ProvinceCD < 10 order by c.CollegeEmisNumber, c.CampusEmisNumber "
               "limit 1")[0]


def provinces_offered(survey, password):
    return [r[0] for r in sql(survey, password,
                              "select province from lst_province where provincecd < 10 order by province")]


def start_window(app):
    return window(app, "ORV Annual Survey 2013 (Dept of Velkin)")


def pick_survey(start, name):
    """The survey of the data folder picked from the start-up list and opened."""
    act_on("the existing-database box", lambda: named(start, "Use an Existing Database", Atspi.Role.CHECK_BOX),
           "Toggle", "Press")
    surveys = wait_for("the survey list", lambda: named(start, "Select your 2013 College/ Campus Database",
                                                        Atspi.Role.LIST))
    item = wait_for(f"the survey {name!r} listed", lambda: find_child(surveys, lambda i: i.get_name() == name))
    act(item, "Toggle")
    wait_for(f"{name!r} picked", lambda: has_state(item, Atspi.StateType.SELECTED))
    press(start, "Continue")


def add_site(app):
    """From the site list: a site to add, on the main menu in Add mode."""
    press(window(app, SITE_LIST), "Add new College or Campus")
    return window(app, "Main Menu")


def take_campus(menu, survey, password):
    """Add mode, the province of the first campus chosen: its college and the
    campus chosen from the closed boxes' lists, and Continue takes the campus
    into this year's survey."""
    college_emis, campus_emis, college, campus, province = first_campus(survey, password)
    coll = Combo(menu, "Select College:")
    wait_for(f"the colleges of {province} listed", lambda: college in coll.items())
    coll.choose(college)
    camp = Combo(menu, "Select Site/Campus:")
    wait_for(f"the campuses of {college} listed", lambda: campus in camp.items())
    camp.choose(campus)
    emis = named(menu, "Campus EMIS Number:", Atspi.Role.TEXT)
    wait_for("the campus EMIS number shown", lambda: emis.get_text(0, -1) == campus_emis)
    press(menu, "Continue")
    wait_for("the campus taken into this year's survey", lambda: sql(
        survey, password, f"select SurveyYear from tbl_GeneralInformation where CampusEmisNumber = {campus_emis}")
        == [["2013"]])
    print("stored:", campus, "of", college, "in", province)


def read_and_drive(app, survey, password, desk):
    college, campus, province = first_campus(survey, password)[2:]
    provinces = provinces_offered(survey, password)

    # Start-up. The file dialog's list of file types first.
    start = start_window(app)
    press(start, "Browse for database")
    files = window(app, holding="Files of type:", roles=(Atspi.Role.DIALOG,))
    types = Combo(files, "Files of type:")
    print("file types:", types.items(), "shown:", types.shown())
    check(types.items() == ["Database Files (*.mdb)"], f"file types listed: {types.items()}")
    check(types.shown() == "Database Files (*.mdb)", f"file type shown: {types.shown()!r}")
    press(files, "Cancel")
    wait_for("the file dialog to close", lambda: not has_state(files, Atspi.StateType.SHOWING))

    # The survey of the data folder; on the site list of the new survey, a
    # site added.
    pick_survey(start, SURVEY)
    menu = add_site(app)

    # Add mode: the campus identified, every choice made through the bus.
    act_on("the campus option", lambda: named(menu, "College campus", Atspi.Role.RADIO_BUTTON), "Toggle", "Press")
    prov = Combo(menu, "Please select your province:")
    wait_for("the provinces listed", lambda: prov.items() == provinces)
    print("provinces:", prov.items())
    prov.open()
    prov.choose(province)  # from the open list
    take_campus(menu, survey, password)

    # Edit mode, from the site list: the province chosen from its list, the
    # college and the campus shown as stored, with nothing in their lists.
    press(menu, "Return to College/Campus list")
    sites = window(app, SITE_LIST)
    act_on(f"the site list's row of {campus}",
           lambda: find(sites, lambda a: a.get_role() == Atspi.Role.TABLE_CELL and a.get_name() == campus), "Toggle")
    press(sites, "Continue")
    menu = window(app, "Main Menu")
    prov = Combo(menu, "Please select your province:")
    coll = Combo(menu, "Select College:")
    camp = Combo(menu, "Select Site/Campus:")
    wait_for("the site shown", lambda: (prov.shown(), coll.shown(), camp.shown()) == (province, college, campus))
    print("edit mode:", prov.shown(), "/", coll.shown(), "/", camp.shown())
    check(prov.items() == provinces, f"provinces listed in Edit mode: {prov.items()}")
    check(coll.items() == [] and camp.items() == [],
          f"Edit mode lists {coll.items()} and {camp.items()}: the shown names are not bare texts")

    # The print dialog's printer list: its items, the chosen one, and the
    # chosen one highlighted when the list opens.
    press(menu, "Print Campus Survey")
    dialog = window(app, "Print", roles=(Atspi.Role.DIALOG,))
    printer = Combo(dialog, "Name:")
    printers = printer.items()
    print("printers:", printers, "chosen:", printer.shown())
    check(printers, "the printer list is empty")
    check(printer.shown() in printers, f"the chosen printer {printer.shown()!r} is not among {printers}")
    printer.open()
    check(printer.highlighted() == [printer.shown()],
          f"the open printer list highlights {printer.highlighted()}, not {printer.shown()!r}")
    printer.close()
    press(dialog, "Cancel")


def run(bin_dir, folder, drive, prepare=None):
    """Lays out the tool in the folder with a new survey, runs prepare(survey,
    password) on the file, starts the program on a private desktop and runs
    drive(app, survey, password, desktop) on it."""
    tool = os.path.join(folder, "tool")
    os.makedirs(os.path.join(tool, "Data2013"))
    for f in ("orvsurvey", TEMPLATE, "survey.ini"):
        shutil.copy2(os.path.join(bin_dir, f), tool)
    survey = os.path.join(tool, "Data2013", SURVEY + ".mdb")
    shutil.copy2(os.path.join(tool, TEMPLATE), survey)
    password = password_of(os.path.join(tool, "survey.ini"))
    if prepare:
        prepare(survey, password)

    with Desktop(folder) as desk:
        listener = listen()  # noqa: F841 (registered for the whole run)
        program = desk.start([os.path.join(tool, "orvsurvey")], cwd=tool, env=dict(desk.env, QT_QPA_PLATFORM="xcb"))
        app = wait_for("the program on the accessibility bus", lambda: find_child(
            Atspi.get_desktop(0), lambda a: a.get_process_id() == program.pid))
        app.set_cache_mask(Atspi.Cache.NONE)  # what the program says now, never a copy
        try:
            drive(app, survey, password, desk)
        except (Failure, GLib.Error):
            print("---- what the bus showed of the program ----")
            print("\n".join(dump(app)))
            raise
        finally:
            if program.poll() is not None:
                print(f"the program ended with {program.returncode}")


def main(doc, drive, prepare=None, passed="The screen reader's view of the tool holds."):
    if len(sys.argv) != 2:
        print(doc, file=sys.stderr)
        return 2
    folder = tempfile.mkdtemp(prefix="orv-reader-")
    try:
        run(os.path.abspath(sys.argv[1]), folder, drive, prepare)
        print(passed)
        return 0
    except (Failure, GLib.Error) as f:
        print("FAILED:", f)
        log = os.path.join(folder, "desktop.log")
        if os.path.exists(log):
            print("---- desktop log ----")
            with open(log, errors="replace") as f:
                print(f.read()[-4000:])
        return 1
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(__doc__, read_and_drive))
