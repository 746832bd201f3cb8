<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localisation</name>
    <message id="signing_in">
        <source>Signing in…</source>
        <translation>Connexion…</translation>
    </message>
    <message id="loading">
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message id="login_email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="login_password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="sign_in">
        <source>SIGN IN</source>
        <translation>CONNEXION</translation>
    </message>
    <message id="auto_sign_in">
        <source>Sign in automatically</source>
        <translation>Connexion automatique</translation>
    </message>
    <message id="demo_account">
        <source>Try the demo account</source>
        <translation>Essayer le compte de démonstration</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="app_version">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="check_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Vérifiez votre connexion Internet.</translation>
    </message>
    <message id="application_can_not_detect_connection">
        <source>The application cannot detect an internet connection.</source>
        <translation>L'application ne détecte aucune connexion Internet.</translation>
    </message>
    <message id="error_loading_data">
        <source>Error loading data.</source>
        <translation>Erreur de chargement des données.</translation>
    </message>
    <message id="error_loading_data_try_again">
        <source>Error loading data. Please try again.</source>
        <translation>Erreur de chargement des données. Veuillez réessayer.</translation>
    </message>
    <message id="location_summary">
        <source>Location Summary</source>
        <translation>Résumé du site</translation>
    </message>
    <message id="summary">
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message id="without_tags">
        <source>Without tags</source>
        <translation>Sans étiquette</translation>
    </message>
    <message id="projections">
        <source>Projection</source>
        <translation>Projection</translation>
    </message>
    <message id="on_date">
        <source>On date</source>
        <translation>À la date</translation>
    </message>
    <message id="mtd">
        <source>MTD</source>
        <translation>Mois en cours</translation>
    </message>
    <message id="ytd">
        <source>YTD</source>
        <translation>Année en cours</translation>
    </message>
    <message id="last_year">
        <source>Last year</source>
        <translation>Année précédente</translation>
    </message>
    <message id="percent_change">
        <source>% Change</source>
        <translation>% Variation</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="thousands">
        <source>Thousands</source>
        <translation>Milliers</translation>
    </message>
    <message id="chart_max">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="chart_min">
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message id="chart_avg">
        <source>Avg</source>
        <translation>Moy.</translation>
    </message>
    <message id="pool_margin">
        <source>Pool Margin</source>
        <translation>Marge cumulée</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message id="profit">
        <source>Profit</source>
        <translation>Bénéfice</translation>
    </message>
    <message id="merchandise_invoices">
        <source>Merchandise Invoices</source>
        <translation>Factures de marchandises</translation>
    </message>
    <message id="fuel_invoices">
        <source>Fuel Invoices</source>
        <translation>Factures de carburant</translation>
    </message>
    <message id="expense_invoices">
        <source>Expense Invoices</source>
        <translation>Factures de dépenses</translation>
    </message>
    <message id="lottery_invoices">
        <source>Lottery Invoices</source>
        <translation>Factures de loterie</translation>
    </message>
</context>
</TS>
