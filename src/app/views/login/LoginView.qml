import Ledgerwick as L

// The sign-in screen as the shell's navigator shows it.
L.LoginView {
    objectName: "loginView"
}
